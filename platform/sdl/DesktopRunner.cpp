/*
 * Runs the game in an SDL window: it opens the window, loops frame by frame and ends with an exit
 * code. Impl is the backend through which the shared ScreenFrame gets events, timing and
 * presentation; RunDesktop sets its frame number and screenshot path before each Run, and Step
 * leaves the time that the loop's pacing reads. While a session lives, its screen shake stands in
 * for the engine's vibrator, so the engine must outlive the session. PumpEvents and Present offer
 * input and drawing without that loop.
 */
#include "platform/sdl/DesktopRunner.h"

#include "platform/replay/SessionRecorder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/adscreen/AdOverlay.h"
#include "platform/gles/DriverAllocations.h"
#include "platform/gles/FrameStats.h"
#include "platform/gles/ScreenFrame.h"
#include "platform/gles/ScreenShake.h"
#include "platform/gles/Screenshot.h"
#include "platform/sdl/AudioBackend.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/TtfRasterizer.h"

namespace platform::sdl {

namespace {

using gles::PixelMapping;

// TR_FONT is taken as given, without a check that the file exists. If neither candidate is there,
// the first path is returned anyway, so the caller may get a path that cannot be opened.
std::string FontPath() {
    if (const char* custom = std::getenv("TR_FONT")) return custom;
    for (const char* candidate : {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                                  "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"}) {
        // With an error code, exists reports a failure as not found instead of throwing.
        std::error_code ignored;
        if (std::filesystem::exists(candidate, ignored)) return candidate;
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// The counter starts at an arbitrary point, so only differences between two calls mean anything.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// The first game controller plugged in, for rumble.
struct Gamepad {
    SDL_GameController* controller = nullptr;
    // SDL counts subsystem inits, so only a successful one is paired with a quit.
    bool ready = false;
    Gamepad() { ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0; }
    ~Gamepad() {
        if (controller) SDL_GameControllerClose(controller);
        if (ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    Gamepad(const Gamepad&) = delete;
    Gamepad& operator=(const Gamepad&) = delete;
    // Takes a device index, as SDL_CONTROLLERDEVICEADDED gives, not an instance id. If opening
    // fails, controller stays null and a later device gets its turn.
    void Added(int index) {
        if (!controller && SDL_IsGameController(index)) controller = SDL_GameControllerOpen(index);
    }
    void Rumble() const {
        // Low-frequency motor at about 31% (20480 of 65535), high-frequency motor at about 56%,
        // for 160 ms.
        if (controller) SDL_GameControllerRumble(controller, 0x5000, 0x9000, 160);
    }
};

}  // namespace

// The SDL window as the shared frame's backend: its events, its clock, its sound and its swap.
struct DesktopSession::Impl final : gles::ScreenBackend {
    Impl(engine::Engine& e, const DesktopOptions& o)
        : engine(e),
          options(o),
          window(o.title, o.width, o.height, !o.hidden),
          frame(
              e, [] { return MakeTtfRasterizer(FontPath()); },
              [&e, player = o.windowInput, recorder = o.recorder](gles::TextCache& text) {
                  // The recorder keeps a dismissal only between BeginPump and EndPump; one
                  // reported at another time is not recorded.
                  auto overlay = std::make_unique<adscreen::AdOverlay>(e, text, player);
                  if (recorder)
                      overlay->onDismiss = [recorder](std::uint8_t n) { recorder->AdDismissed(n); };
                  return overlay;
              },
              o.windowInput),
          gamepad(std::make_shared<Gamepad>()) {
        InstallShake();
        frame.Record(o.recorder);
        frame.SetScreenFromWindow(o.screenFromWindow);
    }
    // If something else has replaced the shake since, the comparison fails and the engine's
    // vibrator is left as it is.
    ~Impl() override {
        // The shake knows this session's gamepad: hand the engine its own vibrator back.
        if (auto* shake = dynamic_cast<gles::ScreenShake*>(engine.device.vibrator.get());
            shake == installed)
            engine.device.vibrator = std::move(innerVibrator);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // The old vibrator is moved out first, because assigning the shake over it would destroy it.
    // The rumble callback holds the gamepad weakly, so it does nothing once the session has
    // released it.
    void InstallShake() {
        std::weak_ptr<Gamepad> pad = gamepad;
        // The session keeps the engine's previous vibrator; the shake forwards to it.
        innerVibrator = std::move(engine.device.vibrator);
        auto forward = std::make_unique<Forwarder>(innerVibrator.get());
        auto shake = std::make_unique<gles::ScreenShake>(Seconds, std::move(forward), [pad] {
            if (auto p = pad.lock()) p->Rumble();
        });
        // Taken before the move empties shake; the destructor knows its own shake by this pointer.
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

    [[nodiscard]] bool Paused() const { return options.pauseOnFocusLoss && !focused; }

    // Real seconds since the last picture, for the buttons' pressed look.
    float SinceLastDraw() {
        // Each call restarts the count, so a second call right away gives almost 0. A stall of 2 s
        // is reported as 0.25.
        const double now = Seconds();
        const auto dt = static_cast<float>(std::min(now - lastDraw, 0.25));
        lastDraw = now;
        return dt;
    }

    // ---- the frame's backend ----

    bool TakeEvents(std::vector<engine::InputEvent>& events) override {
        const PixelMapping mapping = Mapping();
        SDL_Event e;
        // The queue is emptied even with windowInput off, so that closing, focus and controllers
        // still count; only game input is skipped.
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closed = true;
            if (e.type == SDL_WINDOWEVENT) {
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused = false;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused = true;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed = true;
            }
            if (e.type == SDL_CONTROLLERDEVICEADDED) gamepad->Added(e.cdevice.which);
            if (!options.windowInput) continue;
            if (const std::optional<engine::InputEvent> event = FromSdlEvent(e, mapping))
                events.push_back(*event);
        }
        audio.SetPaused(Paused());
        return !closed;
    }

    [[nodiscard]] PixelMapping Mapping() const override {
        PixelMapping m;
        window.WindowSize(m.windowWidth, m.windowHeight);
        window.DrawableSize(m.pixelWidth, m.pixelHeight);
        return m;
    }

    std::optional<gles::FrameStep> Step() override {
        if (options.beforeFrame && !options.beforeFrame(engine, frameNumber)) return std::nullopt;
        const double now = Seconds();
        stepAt = now;
        // A fixed step wins over the clock. Frame 0 counts as 1/60 s, because lastStep still dates
        // from construction and would include the setup.
        const double step = options.fixedStep > 0 ? options.fixedStep
                                                  : (frameNumber == 0 ? 1.0 / 60 : now - lastStep);
        lastStep = now;
        return gles::FrameStep{step, Paused(), SinceLastDraw()};
    }

    void BeginDraw(engine::Engine& e) override {
        stats.BeginDraw();
        // The driver finishes setting itself up on the first frame drawn.
        if (firstFrame) driver.emplace();
        firstFrame = false;
        audio.Sync(e);
    }

    void Present() override {
        // Read before the swap, after which the back buffer's contents are undefined. The size is
        // in drawable pixels, which can outnumber window units on a high-density display.
        if (!screenshotPath.empty()) {
            const PixelMapping m = Mapping();
            gles::SaveScreenshot(screenshotPath, m.pixelWidth, m.pixelHeight);
        }
        window.Swap();
        // Already empty after the first frame, so later calls do nothing.
        driver.reset();
        stats.EndDraw();
    }

    engine::Engine& engine;
    DesktopOptions options;
    gles::FrameStats stats;  // first: its first-frame time counts the window's opening
    SdlWindow window;
    gles::ScreenFrame frame;
    AudioBackend audio;
    std::shared_ptr<Gamepad> gamepad;
    std::unique_ptr<engine::Vibrator> innerVibrator;
    gles::ScreenShake* installed = nullptr;
    bool focused = true;
    bool closed = false;
    bool firstFrame = true;
    std::optional<gles::DriverAllocations> driver;
    double lastDraw = Seconds();
    // The frame loop's own: the frame's number, its screenshot, its clock and its figures.
    long frameNumber = 0;
    std::string screenshotPath;
    double lastStep = Seconds();
    double stepAt = 0;
};

DesktopSession::DesktopSession(engine::Engine& engine, const DesktopOptions& options)
    : impl_(std::make_unique<Impl>(engine, options)) {}

DesktopSession::~DesktopSession() = default;

bool DesktopSession::Paused() const {
    return impl_->Paused();
}

bool DesktopSession::PumpEvents() {
    return impl_->frame.ReadInput(*impl_);
}

void DesktopSession::Present(const std::string& screenshotPath) {
    Impl& s = *impl_;
    s.screenshotPath = screenshotPath;
    s.frame.Draw(s, s.SinceLastDraw());
    s.Present();
}

bool DisplayAvailable() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as unset.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// Returns 3 when the window cannot be opened, 1 when a screenshot was asked for but no file stands
// at its path, else 0. With options.frames at 0 or below the loop has no limit of its own and ends
// when Run returns false.
int RunDesktop(engine::Engine& engine, const DesktopOptions& options) {
    std::unique_ptr<DesktopSession> session;
    try {
        session = std::make_unique<DesktopSession>(engine, options);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The window could not be opened: ") + e.what());
        return 3;
    }
    DesktopSession::Impl& s = *session->impl_;
    const bool reportStats = options.reportFrameStats || gles::FrameStats::Wanted();
    bool screenshotSaved = false;
    for (long frame = 0; options.frames <= 0 || frame < options.frames; ++frame) {
        // With options.frames at 3, this is frame 2.
        const bool lastFrame = options.frames > 0 && frame + 1 == options.frames;
        s.frameNumber = frame;
        s.screenshotPath = lastFrame ? options.screenshotPath : std::string();
        if (!s.frame.Run(s)) break;
        screenshotSaved = screenshotSaved || (lastFrame && !options.screenshotPath.empty());
        // Pacing counts from stepAt: 10 ms after it, 6.67 ms of the 16.67 remain, and the cast
        // makes that a 6 ms delay.
        const double after = Seconds();
        // Without vsync (some X servers refuse it) an interactive run still keeps to about 60 Hz.
        if (options.fixedStep <= 0 && options.frames <= 0 && after - s.stepAt < 1.0 / 60)
            SDL_Delay(static_cast<Uint32>((1.0 / 60 - (after - s.stepAt)) * 1000));
        // A paused loop sleeps a further 30 ms each time round, to spare the processor.
        if (s.Paused()) SDL_Delay(30);
    }
    const gles::FrameStats figures = s.stats;  // of the loop's frames only
    // Closed before the last frame: the picture is the frame shown last.
    if (!options.screenshotPath.empty() && !screenshotSaved)
        session->Present(options.screenshotPath);
    if (reportStats) figures.Report();
    return std::filesystem::exists(options.screenshotPath) || options.screenshotPath.empty() ? 0
                                                                                             : 1;
}

}  // namespace platform::sdl
