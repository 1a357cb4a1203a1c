#pragma once
// The replay file (docs/replay-format.md has the full layout):
//
//   "TRREPLAY"  u16 version  u64 file length  u32 CRC-32 of the body  body
//   body: start block (bytes), frame stream (bytes), final state (text, empty when not taken)
//
// Reading checks, in order: the magic, the version, the length (a shorter file is truncated),
// the checksum (damaged), then every record as it is decoded, each length and count against its
// cap and the bytes left. Every refusal is a ReplayError whose text says which it was.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/replay/SessionStart.h"

namespace platform::replay {

inline constexpr std::uint16_t kFormatVersion = 1;
inline constexpr char kMagic[8] = {'T', 'R', 'R', 'E', 'P', 'L', 'A', 'Y'};
inline constexpr std::size_t kEnvelopeBytes = 8 + 2 + 8 + 4;
// Larger files are refused before they are read: a session's bound keeps real ones far below.
inline constexpr std::size_t kLargestFile = 256u * 1024 * 1024;
inline constexpr std::size_t kLargestText = 8u * 1024 * 1024;  // a web body at most
inline constexpr std::int64_t kLongestStepMicros = 1'000'000'000;

// The frame stream's record tags. Per frame: the window's pumps (kPump, a screen change, the input
// events and ad dismissals in the order they came, kDeliver), then kTick with the frame step, then
// what happened inside the frame (answers delivered to the game, and the store writes and scene
// loads a replay checks itself against).
enum class Tag : std::uint8_t {
    Pump = 1,
    Screen = 2,
    Pointer = 3,
    Finger = 4,
    Key = 5,
    AdDismissed = 6,
    Deliver = 7,
    Tick = 8,
    WebAnswer = 9,
    StoreWrite = 10,
    SceneLoad = 11,
    NotificationOpened = 12,
};

struct ReplayFile {
    SessionStart start;
    std::vector<std::uint8_t> frames;  // the frame stream, decoded by ReplayFrames
    std::string finalState;            // the `dump` of the state at saving, if taken
};

[[nodiscard]] std::vector<std::uint8_t> EncodeStart(const SessionStart& start);
[[nodiscard]] SessionStart DecodeStart(std::span<const std::uint8_t> bytes);

// The whole file from its parts; the start block as EncodeStart made it.
[[nodiscard]] std::vector<std::uint8_t> EncodeFile(std::span<const std::uint8_t> start,
                                                   std::span<const std::uint8_t> frames,
                                                   std::string_view finalState);
// Throws ReplayError.
[[nodiscard]] ReplayFile DecodeFile(std::span<const std::uint8_t> bytes);

}  // namespace platform::replay
