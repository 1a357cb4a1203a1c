// The window of tressrun: the desktop backend plays the game, or shows what a script does. Built
// into the window module, which the binary loads when it opens a window (app/core/WindowModule.h).
#include "app/core/WindowModule.h"

#include "app/core/AppSession.h"
#include "app/core/ReplayPlayer.h"
#include "app/core/ScriptFile.h"
#include "app/core/SessionRecording.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/gles/FrameStats.h"
#include "platform/replay/ReplayError.h"
#include "platform/sdl/DesktopRunner.h"
#include "platform/sqlite/DefaultDataDir.h"

#include <chrono>
#include <thread>

namespace app {

namespace {

platform::sdl::DesktopOptions WindowOptions(const Options& options) {
    platform::sdl::DesktopOptions w;
    if (options.window) {
        w.width = options.window->width;
        w.height = options.window->height;
    }
    w.frames = static_cast<long>(options.frames.value_or(0));
    if (options.screenshot) w.screenshotPath = options.screenshot->string();
    return w;
}

// A script drives the input and the frames; the window shows every frame the script makes.
int RunScripted(const Options& options, const ScenarioScript& script, std::ostream& out) {
    platform::gles::FrameStats stats;
    AppSession session(options, out);
    platform::sdl::DesktopOptions w = WindowOptions(options);
    w.windowInput = false;
    w.pauseOnFocusLoss = false;
    platform::sdl::DesktopSession desktop(session.Engine(), w);
    session.Context().SetFrameRunner([&](double step) {
        desktop.PumpEvents();
        session.Engine().Tick(step);
        stats.BeginDraw();
        desktop.Present();
        stats.EndDraw();
    });
    session.Launch(script);
    script.Run(session.Context());
    for (std::int64_t i = 0; i < options.frames.value_or(0); ++i) session.Context().AdvanceFrame();
    if (options.screenshot) desktop.Present(options.screenshot->string());
    if (platform::gles::FrameStats::Wanted()) stats.Report();
    return session.Context().Failures() > 0 ? 1 : 0;
}

// Play: the player's own data directory, real time, the mouse as the finger. The session is
// recorded as it goes; --record FILE writes the recording when the game exits.
int RunPlay(const Options& options, const ScenarioScript& script, std::ostream& out) {
    Options launch = options;
    if (!launch.dataDir) launch.dataDir = platform::DefaultDataDir();
    AppSession session(launch, out);
    SessionRecording recording(session, launch, /*playerAtWindow=*/true);
    if (options.record) recording.SaveOnCrash(*options.record);
    session.Engine().device.sessions =
        std::make_unique<FolderSessionSaver>(recording, *launch.dataDir / "replays");
    // A reminder's "Open" on the desktop starts the game over as if opened from it.
    session.Notifications().SetPresenter(std::make_unique<platform::desktop::DesktopNotifications>(
        [&session, &recording](const std::string& data) {
            session.Engine().Post([&session, &recording, data] {
                recording.NotificationOpened(data);
                session.OpenFromNotification(data);
            });
        }));
    // A player's click on a store link opens the browser; scripted windows only record it.
    session.Context().platform.Urls().forward = platform::desktop::OpenInBrowser;
    session.Launch(script);
    platform::sdl::DesktopOptions w = WindowOptions(options);
    // A picture of a fixed frame count is the same picture on a fast and a slow machine.
    if (options.screenshot) w.fixedStep = 1.0 / 60;
    w.recorder = &recording.Recorder();
    const int status = platform::sdl::RunDesktop(session.Engine(), w);
    recording.Stop();
    session.Engine().device.sessions.reset();
    if (options.record) {
        recording.Save(*options.record);
        out << "replay: the session is saved to " << options.record->string() << " ("
            << recording.Recorder().Frames() << " frames)" << std::endl;
    }
    return status;
}

// A recorded session in the window, at its own pace (times --speed): the window shows each frame
// the replay makes, and closing it ends the replay.
int RunReplayWindowed(const Options& options, std::ostream& out, std::ostream& err) {
    std::optional<ScenarioScript> script = ReadScriptFile(options.script, err);
    if (!script) return 2;
    std::optional<ReplayPlayer> player;
    try {
        player.emplace(ReadReplayFile(*options.replay), options, out);
    } catch (const platform::replay::ReplayError& e) {
        err << "tressrun: cannot replay " << options.replay->string() << ": " << e.what() << '\n';
        return 2;
    }
    platform::sdl::DesktopOptions w = WindowOptions(options);
    w.windowInput = false;
    w.pauseOnFocusLoss = false;
    w.screenFromWindow = false;
    if (!options.window) {
        // The window takes the recorded screen's shape, at half its pixels for a phone's.
        const engine::Screen screen = player->FirstScreen();
        const int divisor = screen.height > 1200 ? 2 : 1;
        w.width = screen.width / divisor;
        w.height = screen.height / divisor;
    }
    platform::sdl::DesktopSession desktop(player->Session().Engine(), w);
    player->Launch(*script);
    using Clock = std::chrono::steady_clock;
    auto due = Clock::now();
    bool open = true;
    while (open && player->PlayFrame([&](double step) {
        open = desktop.PumpEvents();
        player->Session().Engine().Tick(step);
        desktop.Present();
    })) {
        due += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(player->LastStep() / options.speed));
        std::this_thread::sleep_until(due);
    }
    if (open) player->CheckFinalState();
    out << player->Summary() << std::endl;
    return player->Divergence() ? 1 : 0;
}

int RunInWindow(const Options& options, std::ostream& out, std::ostream& err) {
    if (!platform::sdl::DisplayAvailable()) {
        err << "tressrun: no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen); "
               "or run it with --headless --script FILE\n";
        return 2;
    }
    if (options.replay) return RunReplayWindowed(options, out, err);
    std::optional<ScenarioScript> script = ReadScriptFile(options.script, err);
    if (!script) return 2;
    try {
        return options.script ? RunScripted(options, *script, out) : RunPlay(options, *script, out);
    } catch (const std::exception& e) {
        err << "tressrun: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace

}  // namespace app

extern "C" const app::WindowModule* tressrun_window_module() {
    static constexpr app::WindowModule module{app::kWindowModuleVersion, &app::RunInWindow};
    return &module;
}
