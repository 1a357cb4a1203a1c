#pragma once
// The frame stream decoded, frame by frame: what a replay feeds the game before each frame (the
// window's pumps and the frame step), what reaches it inside the frame (web answers, a reminder
// opening the app), and what it must do there (the store writes and scene loads it made when it
// was recorded), against which the replay checks itself.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/Input.h"
#include "engine/InputEvent.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebResult.h"
#include "platform/replay/SessionStart.h"

namespace platform::replay {

// A full-screen simulated ad closed or skipped by the player at the window.
struct AdDismissal {
    std::uint8_t network = 0;  // 0 primary, 1 secondary
};

using PumpEntry = std::variant<engine::InputEvent, AdDismissal>;

// One round of the window's events, handed to the game together.
struct Pump {
    std::optional<engine::Screen> screen;  // when it changed
    std::vector<PumpEntry> entries;
};

struct WebAnswer {
    std::string url;
    engine::net::WebRequestKind kind = engine::net::WebRequestKind::Text;
    engine::net::WebResult result;
};

struct RecordedFrame {
    std::vector<Pump> pumps;
    std::int64_t stepMicros = 0;
    std::vector<WebAnswer> answers;   // in the order they were delivered
    std::vector<std::string> opened;  // reminder data that opened the app
    std::vector<std::string> writes;  // store writes, as `trace-prefs` prints them
    std::vector<std::string> scenes;  // scenes switched to
};

// Reads the stream one frame at a time, so a replay holds one frame's records, whatever the file's
// length. Throws ReplayError for a stream that is damaged or hostile.
class FrameStream {
  public:
    // The stream goes on from the start's screen and frame step.
    FrameStream(std::span<const std::uint8_t> stream, const SessionStart& start);
    // The next frame into `frame`; false at the end of the stream.
    bool Next(RecordedFrame& frame);
    // Frames read so far.
    [[nodiscard]] std::uint64_t Count() const { return count_; }

  private:
    std::span<const std::uint8_t> stream_;
    std::size_t at_ = 0;
    engine::Screen screen_;
    std::int64_t lastStep_ = 0;
    std::uint64_t count_ = 0;
};

// Screen fractions as the file keeps them (16 bits) and back to pixels: recording and replay
// both feed the game the pixel that comes back, so the two see the very same value.
[[nodiscard]] std::uint16_t ToFraction(float pixel, int side);
[[nodiscard]] float FromFraction(std::uint16_t fraction, int side);

}  // namespace platform::replay
