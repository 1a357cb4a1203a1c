#pragma once
// Turns window events into the engine's input: the mouse is the finger (the primary pointer),
// touch events are touches, space, arrows and escape are keys. Pointer presses go through the
// user-interface routing first, at the start of the next frame (the frame's platform events), and
// reach the game as "pointer held" only when no widget took them. Escape also presses the screen's
// back button, as a phone's back key would.
#include <SDL.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/Input.h"
#include "platform/desktop/UiPointerRouter.h"

namespace engine {
class Engine;
}

namespace platform::desktop {

// Window points to drawable pixels with the origin at the bottom left.
struct PixelMapping {
    int windowWidth = 1;
    int windowHeight = 1;
    int pixelWidth = 1;
    int pixelHeight = 1;
    [[nodiscard]] engine::Vec2 FromWindow(float x, float y) const;
    [[nodiscard]] engine::Vec2 FromNormalised(float x, float y) const;
};

class InputMapper {
  public:
    InputMapper();

    // Takes one window event.
    void Handle(const SDL_Event& event, const PixelMapping& mapping);
    // Hands this frame's input to the engine; the routing runs at the frame's start.
    void Deliver(engine::Engine& engine);

    // The button to draw pressed in now.
    [[nodiscard]] const engine::GameObject* PressedButtonObject() const {
        return shared_->router.PressedButtonObject();
    }

  private:
    enum class PointerAction { Down, Move, Up };
    struct PointerEvent {
        PointerAction action;
        engine::Vec2 pixel;
    };
    // Shared with the delivery queued in the engine, which may run after this mapper is gone.
    struct Shared {
        UiPointerRouter router;
        bool mouseDown = false;
    };

    std::shared_ptr<Shared> shared_;
    std::vector<PointerEvent> pointer_;
    std::set<engine::Key> keys_;
    std::map<SDL_FingerID, engine::Vec2> fingers_;
    engine::Vec2 position_{};
};

}  // namespace platform::desktop
