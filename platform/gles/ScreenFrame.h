#pragma once
// One frame of a window backend, the same on the desktop and on the page, in this order:
//   1. input:   the backend's events since the last frame pass its overlay, and what is left
//               becomes the engine's input for this frame; the screen is set to the backend's
//               pixels and safe area;
//   2. step:    the engine ticks by what the backend says (not at all while it is paused);
//   3. draw:    sound is brought in line with the engine, then the scene, the user interface and
//               the overlay (the ads) over them are drawn;
//   4. present: the backend shows the picture.
// The backend answers for its events, its clock, its sound and its present (ScreenBackend); the
// frame holds the GL objects, made again when a lost context comes back, and the input state,
// which outlives a context.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/InputEvent.h"
#include "platform/gles/InputMapper.h"
#include "platform/gles/QuadBatch.h"
#include "platform/gles/SceneRenderer.h"
#include "platform/gles/ScreenOverlay.h"
#include "platform/gles/TextCache.h"
#include "platform/gles/UiRenderer.h"

namespace engine {
class Engine;
}
namespace platform::replay {
class SessionRecorder;
}

namespace platform::gles {

// How far one frame steps the engine, and how long since the last picture (for the buttons'
// pressed look, which follows real time).
struct FrameStep {
    double seconds = 0;
    bool paused = false;  // no tick at all: game time stands still
    float sinceLastDraw = 0;
};

class ScreenBackend {
  public:
    virtual ~ScreenBackend() = default;
    // 1. The events since the last frame, in the order they came; false when the frame ends here
    // (the window was closed), before anything is stepped or drawn.
    virtual bool TakeEvents(std::vector<engine::InputEvent>& events) = 0;
    // The window's points and drawable pixels now.
    [[nodiscard]] virtual PixelMapping Mapping() const = 0;
    // The part of those pixels no notch or rounded corner covers (origin bottom left); a window
    // on a desktop is safe to its edges.
    [[nodiscard]] virtual engine::Rect SafeArea(const PixelMapping& mapping) {
        return {0, 0, static_cast<float>(mapping.pixelWidth),
                static_cast<float>(mapping.pixelHeight)};
    }
    // 2. This frame's step, once its input is in; nothing ends the frame undrawn.
    virtual std::optional<FrameStep> Step() = 0;
    // 3. Drawing begins: sound follows the engine's audio sources.
    virtual void BeginDraw(engine::Engine& engine) = 0;
    // 4. Shows what was drawn.
    virtual void Present() = 0;
};

class ScreenFrame {
  public:
    // With a player at the window the frame's events reach the game; without one (a script drives
    // the input) the engine's input is left to the script.
    using RasterizerMaker = std::function<std::unique_ptr<TextRasterizer>()>;
    ScreenFrame(engine::Engine& engine, RasterizerMaker makeRasterizer, OverlayMaker makeOverlay,
                bool playerAtWindow);
    ~ScreenFrame();
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;

    // The whole frame, 1 to 4; false when it ended before its step.
    bool Run(ScreenBackend& backend);

    // Its steps, for a caller that steps the engine itself.
    bool ReadInput(ScreenBackend& backend);
    void Draw(ScreenBackend& backend, float sinceLastDraw);

    // The GL context was lost: its objects are dropped while it is, so that no delete of them
    // reaches the context that comes back (a stranger to it, which the browser warns of). No
    // frame runs until RemakeGlObjects.
    void DropGlObjects();
    // The GL context was made anew: every drawing object is made again; the input state stays.
    void RemakeGlObjects();

    // The app is in front again after another app or tab was.
    void BackInFront() { input_.BackInFront(); }
    // What the overlay shows, while the GL objects are there.
    [[nodiscard]] const ScreenOverlay* Overlay() const {
        return drawing_ ? drawing_->overlay.get() : nullptr;
    }

    // The button drawn pressed in now.
    [[nodiscard]] const engine::GameObject* PressedButtonObject() const {
        return input_.PressedButtonObject();
    }

    // The session recording that hears the player's events and the frame steps, if any.
    void Record(replay::SessionRecorder* recorder) { recorder_ = recorder; }
    // Off when a replay sets the recorded screen: the engine's screen is then not the window's.
    void SetScreenFromWindow(bool fromWindow) { screenFromWindow_ = fromWindow; }

  private:
    // Everything that holds GL objects.
    struct Drawing {
        Drawing(std::unique_ptr<TextRasterizer> rasterizer, const OverlayMaker& makeOverlay);
        QuadBatch batch;
        SceneRenderer scene;
        TextCache text;
        UiRenderer ui;
        std::unique_ptr<ScreenOverlay> overlay;
        PressFeedback press;
    };

    engine::Engine& engine_;
    RasterizerMaker makeRasterizer_;
    OverlayMaker makeOverlay_;
    bool playerAtWindow_;
    std::unique_ptr<Drawing> drawing_;
    InputMapper input_;
    std::vector<engine::InputEvent> events_;  // kept between frames: a steady frame allocates none
    replay::SessionRecorder* recorder_ = nullptr;
    bool screenFromWindow_ = true;
};

}  // namespace platform::gles
