#pragma once
// The session as it is played, kept in memory: the start it launched from, then frame by frame
// the window's events (pumps), the frame step and what reached the game inside the frame. The
// records are appended to one byte buffer reserved at the start, so a steady frame allocates
// nothing.
//
// Bounded: past `Bound` (the last 30 minutes of game time, or 8 MB) the oldest part is dropped,
// and the kept part restarts at a scene load, with the store, the generator, the clock and the
// reminders as they stood when that load began (the earliest such load that brings the rest
// within the bound). A replay of such a part relaunches the app and loads that scene first.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"
#include "platform/replay/SessionStart.h"

namespace platform::replay {

struct Bound {
    double seconds = 30 * 60;
    std::size_t bytes = 8u * 1024 * 1024;
};

class SessionRecorder {
  public:
    SessionRecorder(SessionStart launch, Bound bound);

    // the window's events, before the frame that takes them
    void BeginPump(const engine::Screen& screen);
    // Rounds the event's position to what the file keeps, in place, and records it.
    void Input(engine::InputEvent& event);
    void AdDismissed(std::uint8_t network);
    void EndPump();
    // The frame step, rounded to the microseconds the file keeps: the step to tick.
    [[nodiscard]] double Tick(double step);

    // inside the frame
    void WebAnswered(const std::string& url, engine::net::WebRequestKind kind,
                     const engine::net::WebResult& result);
    void StoreWritten(std::string_view description);
    // `restart` is the state as the load begins: a point the kept part may restart from.
    void SceneLoad(const std::string& name, SessionStart restart);
    void NotificationOpened(const std::string& data);
    // Between a frame's step and the next frame's first record: what reaches the game now is
    // part of that frame.
    [[nodiscard]] bool InFrame() const { return inFrame_; }
    // Runs `task` once, as the next frame's first record begins: the frames so far are whole, and
    // the game's state is the one the last of them left (a save asked for in mid-frame).
    void AtNextFrame(std::function<void()> task) { atNextFrame_ = std::move(task); }
    // Nothing more is recorded (the app is shutting down).
    void Stop() { stopped_ = true; }

    // saving
    [[nodiscard]] std::vector<std::uint8_t> File(std::string_view finalState) const;
    // Writes the frames complete so far to `fd` with no allocation: for a crash handler.
    bool WriteCompleteTo(int fd) const noexcept;

    // figures
    [[nodiscard]] std::uint64_t Frames() const { return frames_ - start_.firstFrame; }
    [[nodiscard]] std::size_t Bytes() const { return stream_.size(); }
    [[nodiscard]] const SessionStart& Start() const { return start_; }
    [[nodiscard]] double KeptSeconds() const { return static_cast<double>(keptMicros_) / 1e6; }

  private:
    struct RestartPoint {
        SessionStart start;
        std::size_t offset = 0;   // where its first frame begins in the stream
        std::int64_t micros = 0;  // game time recorded before it
        bool placed = false;      // its offset is known (its next frame has begun)
    };

    // A record of the next frame begins: the last frame is complete.
    void NextFrameBegins();
    [[nodiscard]] bool Recording() const { return !stopped_ && !full_; }
    void Tag(std::uint8_t tag);
    void KeepWithinBound();
    void RestartAt(const RestartPoint& point);

    SessionStart start_;
    std::vector<std::uint8_t> startBytes_;
    Bound bound_;
    std::vector<std::uint8_t> stream_;
    std::size_t complete_ = 0;              // the stream's length at the last complete frame
    std::optional<engine::Screen> screen_;  // the last one written
    std::int64_t lastStep_ = 0;
    std::int64_t totalMicros_ = 0;  // game time recorded since the launch
    std::int64_t keptMicros_ = 0;   // of it, in the kept part
    std::uint64_t frames_ = 0;
    bool inFrame_ = false;  // after a Tick, until the next frame's first record
    bool inPump_ = false;
    bool stopped_ = false;
    bool full_ = false;
    std::deque<RestartPoint> restarts_;
    std::function<void()> atNextFrame_;
};

}  // namespace platform::replay
