#pragma once
// The browser build's window: the engine's scenes on the page's canvas (WebGL 2, filling the page
// at the device's pixel ratio as RenderScale chooses, following resizes and turns of the phone,
// its safe area the browser's safe-area insets), the browser's touch, mouse and keys delivered as
// the engine's input events, the same frame as the desktop's, sound over OpenAL, and the frames
// run from the browser's animation frames. A hidden page pauses game time and sound as the
// desktop's minimised window does, and shown again tells the game the app is back in front; a lost
// GL context drops its objects and is rebuilt when the browser gives it back.
#include <functional>
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
}
namespace platform::replay {
class SessionRecorder;
}

namespace platform::web {

struct PageOptions {
    // Called when the page is hidden (switched away from, closed, reloaded): save what must last.
    std::function<void()> onHidden;
    // Adds the app's own entries to the page's screen description (Module.screen()).
    std::function<void(nlohmann::json&)> describe;
    // Hears the page's events and the frame steps, when set: the session being recorded.
    replay::SessionRecorder* recorder = nullptr;
};

class Page;

// Holds the page: its canvas's context, its listeners and its frame. The engine must outlive it;
// the app keeps both for as long as the page is open (the browser never runs the destructors).
class PageRunner {
  public:
    // Throws when the canvas gives no WebGL 2 context.
    PageRunner(engine::Engine& engine, PageOptions options);
    ~PageRunner();
    PageRunner(const PageRunner&) = delete;
    PageRunner& operator=(const PageRunner&) = delete;

    // Runs the frames from the browser's animation frames and never returns (the page runs the
    // game until it is closed).
    void Run();

  private:
    std::unique_ptr<Page> page_;
};

// True in a browser page (not under node).
[[nodiscard]] bool InBrowser();

}  // namespace platform::web
