// A replay file, as `--replay` reads it. The first byte chooses how the rest is read: even, as a
// whole file (magic, version, length, checksum, then the blocks); odd, as a start block and a
// frame stream (the first two bytes after it give the start block's length) wrapped in a file
// with a valid checksum, so that the decoders behind the checksum see the fuzzer's bytes too.
// Either way every frame is read; any bytes must give a recording or a ReplayError, never a crash,
// a hang or an allocation beyond what the bytes themselves could describe.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/replay/ReplayError.h"
#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ReplayFrames.h"

namespace {

void ReadWhole(std::span<const std::uint8_t> bytes) {
    try {
        const platform::replay::ReplayFile file = platform::replay::DecodeFile(bytes);
        platform::replay::FrameStream stream(file.frames, file.start);
        for (platform::replay::RecordedFrame frame; stream.Next(frame);) {
        }
    } catch (const platform::replay::ReplayError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    if ((data[0] & 1) == 0) {
        ReadWhole(rest);
        return 0;
    }
    if (rest.size() < 2) return 0;
    const std::size_t startLength =
        std::min<std::size_t>(rest[0] | (rest[1] << 8), rest.size() - 2);
    const auto start = rest.subspan(2, startLength);
    const auto frames = rest.subspan(2 + startLength);
    ReadWhole(platform::replay::EncodeFile(start, frames, ""));
    return 0;
}
