// The window of tressrun: the desktop backend plays the game, or shows what a script does.
#include "app/core/WindowedRun.h"

#include "app/core/AppSession.h"
#include "app/core/ScriptFile.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/SystemUrlOpener.h"
#include "platform/gles/FrameStats.h"
#include "platform/sdl/DesktopRunner.h"
#include "platform/sqlite/DefaultDataDir.h"
#include "scenes/SceneList.h"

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

// Play: the player's own data directory, real time, the mouse as the finger.
int RunPlay(const Options& options, const ScenarioScript& script, std::ostream& out) {
    Options launch = options;
    if (!launch.dataDir) launch.dataDir = platform::DefaultDataDir();
    AppSession session(launch, out);
    // A reminder's "Open" on the desktop starts the game over as if opened from it.
    session.Notifications().SetPresenter(std::make_unique<platform::desktop::DesktopNotifications>(
        [&session](const std::string& data) {
            session.Engine().Post([&session, data] {
                session.Notifications().SetOpeningData(data);
                session.Engine().LoadScene(scenes::kFirstScene);
            });
        }));
    // A player's click on a store link opens the browser; scripted windows only record it.
    session.Context().platform.Urls().forward = platform::desktop::OpenInBrowser;
    session.Launch(script);
    platform::sdl::DesktopOptions w = WindowOptions(options);
    // A picture of a fixed frame count is the same picture on a fast and a slow machine.
    if (options.screenshot) w.fixedStep = 1.0 / 60;
    return platform::sdl::RunDesktop(session.Engine(), w);
}

}  // namespace

int RunWindowed(const Options& options, std::ostream& out, std::ostream& err) {
    if (!platform::sdl::DisplayAvailable()) {
        err << "tressrun: no display (set DISPLAY, or SDL_VIDEODRIVER=offscreen); "
               "or run it with --headless --script FILE\n";
        return 2;
    }
    std::optional<ScenarioScript> script = ReadScriptFile(options.script, err);
    if (!script) return 2;
    try {
        return options.script ? RunScripted(options, *script, out) : RunPlay(options, *script, out);
    } catch (const std::exception& e) {
        err << "tressrun: " << e.what() << '\n';
        return 2;
    }
}

}  // namespace app
