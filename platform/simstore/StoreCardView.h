#pragma once
// The simulated store's cards as user-interface objects: a canvas of their own above every other
// (it survives scene loads), a shade over the whole screen that takes every press, and a panel
// with the store's text and buttons. The buttons' operations are named for the driver's `tap`:
// StoreUpdateNow, StoreUpdateLater, StoreRate1 .. StoreRate5, StoreNotNow.
#include <functional>
#include <string>

#include "engine/Engine.h"

namespace platform::simstore {

engine::GameObject& BuildUpdateCard(engine::Engine& engine, const std::string& version,
                                    std::function<void(bool takeIt)> answer);
engine::GameObject& BuildReviewCard(engine::Engine& engine, std::function<void(int stars)> answer);
// The store's thank-you after a rating: a small note low on the screen that takes no press.
engine::GameObject& BuildThanksNote(engine::Engine& engine);

}  // namespace platform::simstore
