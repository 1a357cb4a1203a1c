#pragma once
// The simulated ad networks made visible in the window, drawn on top of everything: an
// interstitial covers the screen with its card and a countdown, then a close button; a rewarded
// video runs under a progress bar with a Skip button (a skipped video pays no reward); a banner
// strip sits where the game placed it, inside the safe area. While a full-screen ad covers the
// screen it takes the window's pointer, touches and keys first, so the game below gets none;
// escape acts as its button, like a phone's back key. Only a tap that began on the game before the
// ad came up ends on the game, as it would have (a tap is not lost to an ad that opened under the
// finger). A banner takes no input.
//
// With a player at the window an interstitial waits for its close button; without one (a script
// drives the window) it closes by itself when its countdown ends, as in headless runs.
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/InputMapper.h"
#include "platform/desktop/QuadBatch.h"
#include "platform/desktop/TextCache.h"

namespace engine {
class Engine;
}

namespace platform::simads {
class SimNetworkCore;
}

namespace platform::desktop {

class AdOverlay {
  public:
    AdOverlay(engine::Engine& engine, TextCache& text, bool playerAtWindow);

    // Before each frame's window events: networks installed since the last frame learn that the
    // player closes their interstitials.
    void BeginFrame();
    // Takes one window event first; returns what the game below still gets of it, if anything.
    [[nodiscard]] std::optional<SDL_Event> Filter(const SDL_Event& event,
                                                  const PixelMapping& mapping);
    // After the frame's input is handed to the engine: keeps the game's input empty on that frame
    // while an ad covers the screen (a finger or button held since before the ad).
    void ShieldInput();
    void Draw(QuadBatch& batch, int width, int height);
    // Where the banners showing now sit on a screen of that many pixels (origin bottom left).
    [[nodiscard]] std::vector<engine::Rect> BannerRects(int width, int height) const;
    // The full-screen ad covering the game, if one does, and its button once it can be pressed
    // (an interstitial's close button after the countdown, a video's Skip), in the same pixels.
    struct Covering {
        bool video = false;
        std::optional<engine::Rect> button;
    };
    [[nodiscard]] std::optional<Covering> CoveringAd(int width, int height) const;

  private:
    struct Press {
        const simads::SimNetworkCore* network = nullptr;
        std::uint64_t serial = 0;
        bool over = false;  // the pointer is over the ad's button
    };
    [[nodiscard]] std::optional<SDL_Event> Pointer(const SDL_Event& event,
                                                   const PixelMapping& mapping);
    [[nodiscard]] bool OverButton(engine::Vec2 pixel, const PixelMapping& mapping) const;
    void Activate();

    engine::Engine& engine_;
    TextCache& text_;
    bool playerAtWindow_;
    bool networksSetUp_ = false;
    std::optional<Press> press_;
};

}  // namespace platform::desktop
