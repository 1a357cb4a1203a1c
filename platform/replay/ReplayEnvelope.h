#pragma once
// Writes a replay file's envelope and body piece by piece to a sink, allocating nothing: the
// crash handler writes a session this way, straight to a file descriptor.
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayFormat.h"

namespace platform::replay {

// `sink(piece)` returns false to give up; WriteEnvelope then returns false too.
template <class Sink>
bool WriteEnvelope(std::span<const std::uint8_t> start, std::span<const std::uint8_t> frames,
                   std::string_view finalState, Sink&& sink) {
    const std::span<const std::uint8_t> state(
        reinterpret_cast<const std::uint8_t*>(finalState.data()), finalState.size());
    std::uint8_t lengths[3][10];
    const std::size_t used[3] = {PutVar(start.size(), lengths[0]),
                                 PutVar(frames.size(), lengths[1]),
                                 PutVar(state.size(), lengths[2])};
    const std::span<const std::uint8_t> pieces[6] = {
        {lengths[0], used[0]}, start, {lengths[1], used[1]}, frames, {lengths[2], used[2]}, state};
    std::uint32_t crc = kCrcStart;
    std::uint64_t length = kEnvelopeBytes;
    for (const auto& p : pieces) {
        crc = Crc32Update(crc, p);
        length += p.size();
    }
    crc = Crc32Final(crc);
    std::uint8_t head[kEnvelopeBytes];
    std::memcpy(head, kMagic, sizeof kMagic);
    head[8] = static_cast<std::uint8_t>(kFormatVersion);
    head[9] = static_cast<std::uint8_t>(kFormatVersion >> 8);
    for (int i = 0; i < 8; ++i) head[10 + i] = static_cast<std::uint8_t>(length >> (8 * i));
    for (int i = 0; i < 4; ++i) head[18 + i] = static_cast<std::uint8_t>(crc >> (8 * i));
    if (!sink(std::span<const std::uint8_t>(head, sizeof head))) return false;
    for (const auto& p : pieces)
        if (!p.empty() && !sink(p)) return false;
    return true;
}

}  // namespace platform::replay
