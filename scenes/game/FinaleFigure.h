#pragma once
// The people of the finale: the figures waiting beside the final way (tagged "Spend"; the second
// child carries their finalBody and their outfits, whose second piece is the hair they get when
// the runner passes), and the couple at the end of the way with its outfit pairs.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/run/Cloths.h"

namespace engine {
class Engine;
}

namespace scenes::game {

engine::GameObject& BuildWaitingFigure(engine::Engine& e, engine::GameObject& parent,
                                       engine::Vec3 localPosition, bool facingLeft);

struct Couple {
    engine::GameObject* root = nullptr;  // carries the animation controller ("AC_0" ...)
    std::vector<Cloths> cloths;          // the first pair is worn
};
Couple BuildCouple(engine::Engine& e, engine::GameObject& parent, engine::Vec3 localPosition);

}  // namespace scenes::game
