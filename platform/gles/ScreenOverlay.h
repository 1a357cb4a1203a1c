#pragma once
// What a window shows over the game's user interface and hands the frame's input to first: the
// simulated ad networks' full-screen ads and banners (platform/adscreen), as a phone's ad SDK
// draws its own over the app. The frame asks the window backend for one, so this renderer knows
// nothing of the networks behind it.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/InputEvent.h"
#include "platform/gles/QuadBatch.h"
#include "platform/gles/TextCache.h"

namespace platform::gles {

class ScreenOverlay {
  public:
    virtual ~ScreenOverlay() = default;
    // Before each frame's input events.
    virtual void BeginFrame() = 0;
    // Takes one input event first, on a screen of width x height pixels; returns what the game
    // below still gets of it, if anything.
    [[nodiscard]] virtual std::optional<engine::InputEvent> Filter(const engine::InputEvent& event,
                                                                   int width, int height) = 0;
    // After the frame's input is handed to the engine: what the overlay must still hold back.
    virtual void ShieldInput() = 0;
    virtual void Draw(QuadBatch& batch, int width, int height) = 0;

    // What it shows on a screen of width x height pixels (origin bottom left), for a page that
    // describes its screen to a test: where its banners sit, and the full-screen ad over the game,
    // if one is, with its button once that can be pressed (a close button after the countdown).
    struct Covering {
        bool video = false;
        std::optional<engine::Rect> button;
    };
    [[nodiscard]] virtual std::vector<engine::Rect> BannerRects(int width, int height) const = 0;
    [[nodiscard]] virtual std::optional<Covering> CoveringAd(int width, int height) const = 0;
};

// Makes the overlay over the frame's text cache (made again with the GL objects).
using OverlayMaker = std::function<std::unique_ptr<ScreenOverlay>(TextCache& text)>;

}  // namespace platform::gles
