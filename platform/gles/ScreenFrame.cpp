/*
 * Runs a window frame: events pass through the overlay into the input mapper, the engine ticks,
 * and scene, interface and overlay are drawn in that order through one quad batch. Run chains
 * ReadInput, the backend's step and Draw, while a caller that ticks the engine itself uses the two
 * halves directly. Both halves dereference drawing_, so neither may run between DropGlObjects and
 * RemakeGlObjects.
 */
#include "platform/gles/ScreenFrame.h"

#include <utility>

#include "engine/Engine.h"
#include "platform/gles/ScreenShake.h"
#include "platform/gles/UiTree.h"
#include "platform/replay/SessionRecorder.h"

namespace platform::gles {

// The order of the members matters: ui and the overlay are built over text, so text has to be
// constructed before them and destroyed after them.
ScreenFrame::Drawing::Drawing(std::unique_ptr<TextRasterizer> rasterizer,
                              const OverlayMaker& makeOverlay)
    : text(std::move(rasterizer)), ui(text), overlay(makeOverlay(text)) {}

ScreenFrame::ScreenFrame(engine::Engine& engine, RasterizerMaker makeRasterizer,
                         OverlayMaker makeOverlay, bool playerAtWindow)
    : engine_(engine),
      makeRasterizer_(std::move(makeRasterizer)),
      makeOverlay_(std::move(makeOverlay)),
      playerAtWindow_(playerAtWindow) {
    RemakeGlObjects();
}

ScreenFrame::~ScreenFrame() = default;

void ScreenFrame::DropGlObjects() {
    drawing_.reset();
}

void ScreenFrame::RemakeGlObjects() {
    // The old set is dropped first; a plain assignment would build the new objects while the old
    // ones still exist.
    drawing_.reset();
    drawing_ = std::make_unique<Drawing>(makeRasterizer_(), makeOverlay_);
}

bool ScreenFrame::Run(ScreenBackend& backend) {
    if (!ReadInput(backend)) return false;
    const std::optional<FrameStep> step = backend.Step();
    if (!step) return false;
    // With a recorder, the engine ticks by the value the recorder returns, not by the raw step. A
    // paused frame reaches neither of them.
    if (!step->paused) engine_.Tick(recorder_ ? recorder_->Tick(step->seconds) : step->seconds);
    Draw(backend, step->sinceLastDraw);
    backend.Present();
    return true;
}

bool ScreenFrame::ReadInput(ScreenBackend& backend) {
    const PixelMapping mapping = backend.Mapping();
    // The window is the phone's screen: its pixels and its safe area.
    engine::Screen screen = engine_.screen;
    screen.width = mapping.pixelWidth;
    screen.height = mapping.pixelHeight;
    screen.safeArea = backend.SafeArea(mapping);
    // What reaches the game is recorded, rounded to what the recording keeps.
    replay::SessionRecorder* recorder = playerAtWindow_ ? recorder_ : nullptr;
    if (recorder) recorder->BeginPump(screen);
    ScreenOverlay& overlay = *drawing_->overlay;
    overlay.BeginFrame();
    events_.clear();
    const bool open = backend.TakeEvents(events_);
    // The overlay (an ad on screen) sees the input first.
    if (playerAtWindow_)
        for (const engine::InputEvent& event : events_)
            if (std::optional<engine::InputEvent> below =
                    overlay.Filter(event, mapping.pixelWidth, mapping.pixelHeight)) {
                if (recorder) recorder->Input(*below);
                input_.Take(*below);
            }
    // Set before Deliver, so the input arrives in an engine that already has this frame's screen
    // size.
    if (screenFromWindow_) engine_.screen = screen;
    if (playerAtWindow_) {
        input_.Deliver(engine_);
        overlay.ShieldInput();
    }
    if (recorder) recorder->EndPump();
    // The close flag is acted on only now, so a closing frame still delivers its events and ends
    // the pump it began.
    return open;
}

void ScreenFrame::Draw(ScreenBackend& backend, float sinceLastDraw) {
    const PixelMapping mapping = backend.Mapping();
    const int width = mapping.pixelWidth;
    const int height = mapping.pixelHeight;
    Drawing& d = *drawing_;
    backend.BeginDraw(engine_);
    // Any other vibrator, or none, makes the cast null, and the view then stays still.
    const auto* shake = dynamic_cast<const ScreenShake*>(engine_.device.vibrator.get());
    d.scene.Draw(engine_, d.batch, width, height, shake ? shake->Offset() : engine::Vec2{});
    const auto scaleOf = [&](const engine::GameObject& o) { return d.press.ScaleOf(o); };
    const std::vector<UiNode> nodes = BuildUiTree(engine_, scaleOf);
    // The nodes were built with the scales as they stood before this call, so a change made here
    // shows in the next drawn frame.
    d.press.Update(nodes, input_.PressedButtonObject(), engine_.GetTime().Now(), sinceLastDraw);
    d.ui.Draw(nodes, engine_.wording, d.batch, width, height);
    d.overlay->Draw(d.batch, width, height);
}

}  // namespace platform::gles
