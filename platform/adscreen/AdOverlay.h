#pragma once
// The simulated ad networks made visible in the window, drawn on top of everything: an
// interstitial covers the screen with its card and a countdown, then a close button; a rewarded
// video runs under a progress bar with a Skip button (a skipped video pays no reward); a banner
// strip sits where the game placed it, inside the safe area. While a full-screen ad covers the
// screen it takes the frame's pointer, fingers and keys first, so the game below gets none;
// escape acts as its button, like a phone's back key. Only a tap that began on the game before the
// ad came up ends on the game, as it would have (a tap is not lost to an ad that opened under the
// finger). A banner takes no input.
//
// With a player at the window an interstitial waits for its close button; without one (a script
// drives the window) it closes by itself when its countdown ends, as in headless runs.
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/InputEvent.h"
#include "platform/gles/QuadBatch.h"
#include "platform/gles/ScreenOverlay.h"
#include "platform/gles/TextCache.h"

namespace engine {
class Engine;
}

namespace platform::simads {
class SimNetworkCore;
struct FullScreenAd;
}  // namespace platform::simads

namespace platform::adscreen {

class AdOverlay final : public gles::ScreenOverlay {
  public:
    AdOverlay(engine::Engine& engine, gles::TextCache& text, bool playerAtWindow);

    // Before each frame's input events: networks installed since the last frame learn that the
    // player closes their interstitials.
    void BeginFrame() override;
    // Takes one input event first, on a screen of width x height pixels; returns what the game
    // below still gets of it, if anything.
    [[nodiscard]] std::optional<engine::InputEvent> Filter(const engine::InputEvent& event,
                                                           int width, int height) override;
    // After the frame's input is handed to the engine: keeps the game's input empty on that frame
    // while an ad covers the screen (a finger or button held since before the ad).
    void ShieldInput() override;
    void Draw(gles::QuadBatch& batch, int width, int height) override;
    [[nodiscard]] std::vector<engine::Rect> BannerRects(int width, int height) const override;
    [[nodiscard]] std::optional<Covering> CoveringAd(int width, int height) const override;

    // Hears each ad the player closes or skips (0 primary network, 1 secondary), before it ends.
    std::function<void(std::uint8_t network)> onDismiss;

  private:
    struct Press {
        const simads::SimNetworkCore* network = nullptr;
        std::uint64_t serial = 0;
        bool over = false;  // the pointer is over the ad's button
    };
    [[nodiscard]] std::optional<engine::InputEvent> Pointer(const engine::PointerEvent& event,
                                                            int width, int height);
    [[nodiscard]] bool OverButton(engine::Vec2 pixel, int width, int height) const;
    void Activate();
    void Dismiss(const simads::FullScreenAd& shown);

    engine::Engine& engine_;
    gles::TextCache& text_;
    bool playerAtWindow_;
    bool networksSetUp_ = false;
    std::optional<Press> press_;
};

}  // namespace platform::adscreen
