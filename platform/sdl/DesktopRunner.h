#pragma once
// The desktop build's one entry point: a window showing the engine's scenes, with sound, mouse,
// touch and keys. The engine's scenes and services are set up by the caller; this runs the frames.
//
// Two ways in: RunDesktop owns the frame loop (play, or a fixed number of frames with a screenshot
// of the last one), each frame the shared gles::ScreenFrame with the SDL window as its backend;
// DesktopSession lets a caller that steps the engine itself (a script) show every frame it makes.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}
namespace platform::replay {
class SessionRecorder;
}

namespace platform::sdl {

struct DesktopOptions {
    int width = 540;  // window size in points, portrait by default
    int height = 960;
    std::string title = "Tress Run";
    // 0: until the window is closed; otherwise stop after this many frames.
    long frames = 0;
    // Saved from the last frame drawn, when set.
    std::string screenshotPath;
    // > 0: every frame advances exactly this much game time (repeatable runs); 0: real time.
    double fixedStep = 0;
    // Pausing on focus loss stops game time and sound while the window is in the background.
    bool pauseOnFocusLoss = true;
    // Real window input; off when a script drives the input.
    bool windowInput = true;
    // The engine's screen is the window's drawable; off when a replay sets the recorded one.
    bool screenFromWindow = true;
    bool hidden = false;
    // Called before each frame's tick with the frame's number; returning false ends the run.
    std::function<bool(engine::Engine&, long frame)> beforeFrame;
    // Frame-time figures on stderr at the end (also with TR_FRAME_STATS=1 in the environment).
    bool reportFrameStats = false;
    // Hears the window's events and the frame steps, when set: the session being recorded.
    replay::SessionRecorder* recorder = nullptr;
};

class DesktopSession {
  public:
    // Opens the window, the GL context and the sound; throws when there is no display.
    DesktopSession(engine::Engine& engine, const DesktopOptions& options);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    // Takes the window's events and hands them to the engine for its next frame; false once the
    // window was closed. Also sets the engine's screen to the window's pixels.
    bool PumpEvents();
    // True while the window is in the background (and pausing is on).
    [[nodiscard]] bool Paused() const;
    // Draws the engine's current state; then shows it, after saving it when a path is given.
    void Present(const std::string& screenshotPath = {});

  private:
    // The frame loop runs the session's own frame.
    friend int RunDesktop(engine::Engine& engine, const DesktopOptions& options);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Runs until the window closes or the frame count is reached. 0 when all went well, 1 when the
// screenshot could not be saved, 3 when no window could be opened.
int RunDesktop(engine::Engine& engine, const DesktopOptions& options);

// True when a window can be expected to open: a display is set, or SDL is told which video
// driver to use (SDL_VIDEODRIVER, for example "offscreen").
[[nodiscard]] bool DisplayAvailable();

}  // namespace platform::sdl
