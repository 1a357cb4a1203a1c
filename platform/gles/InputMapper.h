#pragma once
// Turns the frame's input events into the engine's input: the primary pointer is the finger,
// finger events are touches (in the order the fingers went down, so the first one steers), and
// keys are keys. Pointer presses go through the user-interface routing first, at the
// start of the next frame (the frame's platform events), and reach the game as "pointer held" only
// when no widget took them. Escape also presses the screen's back button, as a phone's back key
// would. The window backends (SDL on the desktop, the page in the browser) feed it the engine's own
// input events.
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "platform/gles/UiPointerRouter.h"

namespace engine {
class Engine;
}

namespace platform::gles {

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

    // One event of the frame, in the order the backend saw them.
    void Take(const engine::InputEvent& event);
    // The app is in front again after another app or tab was (the page shown again).
    void BackInFront() { backInFront_ = true; }
    // Hands this frame's input to the engine; the routing runs at the frame's start.
    void Deliver(engine::Engine& engine);

    // The button to draw pressed in now.
    [[nodiscard]] const engine::GameObject* PressedButtonObject() const {
        return shared_->router.PressedButtonObject();
    }

  private:
    // Shared with the delivery queued in the engine, which may run after this mapper is gone.
    struct Shared {
        UiPointerRouter router;
        bool mouseDown = false;
    };

    std::shared_ptr<Shared> shared_;
    std::vector<engine::PointerEvent> pointer_;
    std::set<engine::Key> keys_;
    std::vector<std::pair<std::int64_t, engine::Vec2>> fingers_;  // in the order they went down
    engine::Vec2 position_{};
    bool backInFront_ = false;
};

}  // namespace platform::gles
