/*
 * Runs the game in a desktop window: RunDesktop opens a session and repeats pump, tick and present
 * until the window closes, a callback stops it or the frame count is reached. PumpEvents turns
 * window events into engine input and updates the screen size, so it comes before the tick;
 * Present then plays and draws the state the tick left. Window, renderers, audio and gamepad live
 * in Impl, which also swaps the engine's vibrator for a shaking one while the session lasts.
 */
#include "platform/desktop/DesktopRunner.h"

#include "platform/desktop/FrameStats.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/desktop/AdOverlay.h"
#include "platform/desktop/AudioBackend.h"
#include "platform/desktop/DriverAllocations.h"
#include "platform/desktop/InputMapper.h"
#include "platform/desktop/QuadBatch.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/ScreenShake.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SdlInput.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/TextCache.h"
#include "platform/desktop/UiRenderer.h"
#include "platform/desktop/UiTree.h"
#include "platform/replay/SessionRecorder.h"

namespace platform::desktop {

namespace {

// A path in TR_FONT is taken without checking that it exists. When neither candidate is found the
// first is returned anyway, so the caller gets a path in every case.
std::string FontPath() {
    if (const char* custom = std::getenv("TR_FONT")) return custom;
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        std::error_code ignored;
        if (std::filesystem::exists(candidate, ignored)) return candidate;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// Only differences between two readings mean anything, as the counter starts at an arbitrary
// point.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The first game controller plugged in, for rumble.
struct Gamepad {
    SDL_GameController* controller = nullptr;
    bool ready = false;
    Gamepad() { ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~Gamepad() {
        if (controller) SDL_GameControllerClose(controller);
        if (ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;
    // `index` is SDL's device index, which is what the added event carries. If opening fails the
    // pointer stays null and the next controller plugged in is tried.
    void Added(int index) {
        if (!controller && SDL_IsGameController(index)) controller = SDL_GameControllerOpen(index);
    }
    void Rumble() const {
        if (controller) SDL_GameControllerRumble(controller, 0x5000, 0x9000, 160);
    }
};

}  // namespace

struct DesktopSession::Impl {
    Impl(engine::Engine& e, const DesktopOptions& o)
        : engine(e),
          options(o),
          window(o.title, o.width, o.height, !o.hidden),
          text(FontPath()),
          ui(text),
          ads(e, text, o.windowInput),
          gamepad(std::make_shared<Gamepad>()) {
        InstallShake();
        if (auto* recorder = o.recorder) {
            input.tap = [recorder](engine::InputEvent& e) { recorder->Input(e); };
            ads.onDismiss = [recorder](std::uint8_t network) { recorder->AdDismissed(network); };
        }
    }
    // This body runs before any member is destroyed, so the engine's vibrator is handed back while
    // the session still owns it. If something else has since replaced the shake, the engine's
    // device is left alone.
    ~Impl() {
        // The shake knows this session's gamepad: hand the engine its own vibrator back.
        if (auto* shake = dynamic_cast<ScreenShake*>(engine.device.vibrator.get());
            shake == installed)
            engine.device.vibrator = std::move(innerVibrator);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void InstallShake() {
        // Held weakly, so the callback does nothing once the session's gamepad is gone.
        std::weak_ptr<Gamepad> pad = gamepad;
        // The session keeps the engine's previous vibrator; the shake forwards to it.
        innerVibrator = std::move(engine.device.vibrator);
        // Moving a unique_ptr leaves the vibrator itself where it was, so this raw pointer stays
        // good as long as innerVibrator keeps it. It is null when the engine had no vibrator, and
        // Vibrate then forwards nothing.
        auto forward = std::make_unique<Forwarder>(innerVibrator.get());
        auto shake = std::make_unique<ScreenShake>(Seconds, std::move(forward), [pad] {
            if (auto p = pad.lock()) p->Rumble();
        });
        installed = shake.get();
        engine.device.vibrator = std::move(shake);
    }

    // Passes requests to the vibrator that was there before, which the session keeps alive.
    struct Forwarder : engine::Vibrator {
        explicit Forwarder(engine::Vibrator* target) : target(target) {}
        void Vibrate() override {
            if (target) target->Vibrate();
        }
        engine::Vibrator* target;
    };

    // Window size and drawable size are read separately because they differ on high-density
    // displays, where one window unit covers several pixels.
    PixelMapping Mapping() const {
        PixelMapping m;
        window.WindowSize(m.windowWidth, m.windowHeight);
        window.DrawableSize(m.pixelWidth, m.pixelHeight);
        return m;
    }

    engine::Engine& engine;
    DesktopOptions options;
    // Members are built in this order and destroyed in reverse: the window comes before everything
    // that draws, and `text` before `ui` and `ads`, which are constructed from it.
    SdlWindow window;
    QuadBatch batch;
    SceneRenderer scene;
    TextCache text;
    UiRenderer ui;
    AdOverlay ads;
    PressFeedback press;
    AudioBackend audio;
    InputMapper input;
    std::shared_ptr<Gamepad> gamepad;
    std::unique_ptr<engine::Vibrator> innerVibrator;
    // Not owned; kept only to recognise our own shake in the destructor.
    ScreenShake* installed = nullptr;
    bool focused = true;
    bool closed = false;
    bool firstFrame = true;
    double lastPresent = Seconds();
};

DesktopSession::DesktopSession(engine::Engine& engine, const DesktopOptions& options)
    : impl_(std::make_unique<Impl>(engine, options)) {}

DesktopSession::~DesktopSession() = default;

bool DesktopSession::Paused() const {
    return impl_->options.pauseOnFocusLoss && !impl_->focused;
}

// A close request does not cut the pump short: the queue is drained and the input delivered first,
// and the false result then ends the run before another tick.
bool DesktopSession::PumpEvents() {
    Impl& s = *impl_;
    const PixelMapping mapping = s.Mapping();
    // The window is the phone's screen: its pixels, all of them safe.
    engine::Screen screen = s.engine.screen;
    screen.width = mapping.pixelWidth;
    screen.height = mapping.pixelHeight;
    screen.safeArea = {0, 0, static_cast<float>(mapping.pixelWidth),
                       static_cast<float>(mapping.pixelHeight)};
    // Nothing is recorded when window input is off, since no event then reaches the engine from
    // here.
    replay::SessionRecorder* recorder = s.options.windowInput ? s.options.recorder : nullptr;
    if (recorder) recorder->BeginPump(screen);
    s.ads.BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) s.closed = true;
        if (e.type == SDL_WINDOWEVENT) {
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s.focused = false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) s.focused = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) s.closed = true;
        }
        if (e.type == SDL_CONTROLLERDEVICEADDED) s.gamepad->Added(e.cdevice.which);
        // An ad on screen sees the input first.
        if (!s.options.windowInput) continue;
        if (const std::optional<SDL_Event> below = s.ads.Filter(e, mapping))
            HandleSdlEvent(s.input, *below, mapping);
    }
    // Window events, focus and controllers are handled whatever the options say; only the screen
    // and the input are conditional.
    if (s.options.screenFromWindow) s.engine.screen = screen;
    if (s.options.windowInput) {
        s.input.Deliver(s.engine);
        s.ads.ShieldInput();
    }
    if (recorder) recorder->EndPump();
    // Set on each pump, so the sound follows the focus without a separate event.
    s.audio.SetPaused(Paused());
    return !s.closed;
}

void DesktopSession::Present(const std::string& screenshotPath) {
    Impl& s = *impl_;
    // The driver finishes setting itself up on the first frame drawn.
    std::optional<DriverAllocations> driver;
    // Lives until Present returns, so it spans the whole first frame, swap included.
    if (s.firstFrame) driver.emplace();
    s.firstFrame = false;
    int width = 0;
    int height = 0;
    s.window.DrawableSize(width, height);
    const double now = Seconds();
    // Capped so that a long stall does not make the press animation jump: after 2 seconds without
    // a frame it advances by 0.25.
    const auto dt = static_cast<float>(std::min(now - s.lastPresent, 0.25));
    s.lastPresent = now;

    s.audio.Sync(s.engine);
    // Null when another vibrator has taken the shake's place; the scene is then drawn without an
    // offset.
    const auto* shake = dynamic_cast<const ScreenShake*>(s.engine.device.vibrator.get());
    s.scene.Draw(s.engine, s.batch, width, height, shake ? shake->Offset() : engine::Vec2{});
    const auto scaleOf = [&](const engine::GameObject& o) { return s.press.ScaleOf(o); };
    const std::vector<UiNode> nodes = BuildUiTree(s.engine, scaleOf);
    // Needs the nodes just built, so the scales it computes show from the next frame on.
    s.press.Update(nodes, s.input.PressedButtonObject(), s.engine.GetTime().Now(), dt);
    s.ui.Draw(nodes, s.batch, width, height);
    // Drawn last, over scene and interface, and before the screenshot, so ads appear in the saved
    // picture.
    s.ads.Draw(s.batch, width, height);
    if (!screenshotPath.empty()) SaveScreenshot(screenshotPath, width, height);
    s.window.Swap();
}

// A variable that is set but empty counts as absent. SDL_VIDEODRIVER is enough by itself, as it
// can name a driver that needs no display server.
bool DisplayAvailable() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// Returns 0 on success, 1 when the requested screenshot does not exist at the end, and 3 when the
// window could not be opened.
int RunDesktop(engine::Engine& engine, const DesktopOptions& options) {
    FrameStats stats;
    std::unique_ptr<DesktopSession> session;
    try {
        session = std::make_unique<DesktopSession>(engine, options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The window could not be opened: ") + e.what());
        return 3;
    }
    const bool reportStats = options.reportFrameStats || FrameStats::Wanted();
    double last = Seconds();
    bool screenshotSaved = false;
    for (long frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        if (!session->PumpEvents()) break;
        // Runs after this frame's input is delivered and before its tick; returning false ends the
        // run with neither tick nor drawing.
        if (options.beforeFrame && !options.beforeFrame(engine, frame)) break;
        const double now = Seconds();
        // A fixed step wins over the clock. Otherwise the first frame counts as 1/60 s, having no
        // earlier frame to measure from, and later ones take the real time since the previous
        // frame.
        const double step =
            options.fixedStep > 0 ? options.fixedStep : (frame == 0 ? 1.0 / 60 : now - last);
        // Updated while paused too, so time spent out of focus is not handed to the game in one
        // large step on return.
        last = now;
        if (!session->Paused()) engine.Tick(options.recorder ? options.recorder->Tick(step) : step);
        // With frames = 3 this is frame 2; with 0 or less the run has no last frame.
        const bool lastFrame = options.frames > 0 && frame + 1 == options.frames;
        stats.BeginDraw();
        session->Present(lastFrame ? options.screenshotPath : std::string());
        screenshotSaved = screenshotSaved || (lastFrame && !options.screenshotPath.empty());
        const double after = Seconds();
        stats.EndDraw();
        // Without vsync (some X servers refuse it) an interactive run still keeps to about 60 Hz.
        if (options.fixedStep <= 0 && options.frames <= 0 && after - now < 1.0 / 60)
            SDL_Delay(static_cast<Uint32>((1.0 / 60 - (after - now)) * 1000));
        // A paused game still pumps and draws, to notice the focus coming back, but at a lower
        // rate.
        if (session->Paused()) SDL_Delay(30);
    }
    // Closed before the last frame: the picture is the frame shown last.
    if (!options.screenshotPath.empty() && !screenshotSaved)
        session->Present(options.screenshotPath);
    if (reportStats) stats.Report();
    return std::filesystem::exists(options.screenshotPath) || options.screenshotPath.empty() ? 0
                                                                                             : 1;
}

}  // namespace platform::desktop
