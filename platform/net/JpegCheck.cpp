#include "platform/net/JpegCheck.h"

#include <cstddef>
#include <cstdint>

namespace platform::net {
namespace {

constexpr unsigned kDefineHuffmanTables = 0xC4;
constexpr unsigned kStartOfScan = 0xDA;
constexpr unsigned kEndOfImage = 0xD9;
constexpr std::size_t kSymbolsPerTable = 256;
constexpr std::size_t kCountsPerTable = 16;

[[nodiscard]] unsigned Byte(std::string_view body, std::size_t at) {
    return static_cast<unsigned char>(body[at]);
}

// Markers that stand alone, with no length after them.
[[nodiscard]] bool StandsAlone(unsigned marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);
}

// A byte as the decoder reads it: past the end of the body it reads zeros.
[[nodiscard]] unsigned ByteOrZero(std::string_view body, std::size_t at) {
    return at < body.size() ? Byte(body, at) : 0;
}

// The tables of the DHT segment whose payload starts at `at` and is `length` bytes long, read as
// the decoder reads them: each its class and number byte, 16 code counts, then the symbols, one
// after the other for as long as the segment's length says, even where a table runs past it.
[[nodiscard]] std::optional<std::string> HuffmanTablesProblem(std::string_view body, std::size_t at,
                                                              std::size_t length) {
    std::size_t remaining = length;
    while (remaining > 0) {
        const unsigned kind = ByteOrZero(body, at);
        if ((kind >> 4) > 1 || (kind & 15) > 3) return std::nullopt;  // the decoder refuses it
        std::size_t symbols = 0;
        for (std::size_t i = 0; i < kCountsPerTable; ++i) symbols += ByteOrZero(body, at + 1 + i);
        if (symbols > kSymbolsPerTable)
            return "The picture is damaged: a Huffman table of " + std::to_string(symbols) +
                   " codes, more than the 256 a table holds.";
        const std::size_t table = 1 + kCountsPerTable + symbols;
        if (table >= remaining) return std::nullopt;
        remaining -= table;
        at += table;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> JpegStructureProblem(std::string_view body) {
    std::size_t at = 2;  // past the start-of-image marker
    bool inScan = false;
    while (at + 1 < body.size()) {
        // Entropy-coded data of a scan, or bytes between segments that the decoder skips too.
        if (Byte(body, at) != 0xFF) {
            ++at;
            continue;
        }
        const unsigned marker = Byte(body, at + 1);
        // Inside a scan, FF 00 is a data byte and a restart marker is part of the data.
        if (marker == 0xFF || (inScan && (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7)))) {
            ++at;
            continue;
        }
        if (marker == kEndOfImage) return std::nullopt;
        if (StandsAlone(marker)) {
            at += 2;
            continue;
        }
        if (at + 3 >= body.size()) return std::nullopt;
        const std::size_t length = (std::size_t{Byte(body, at + 2)} << 8) | Byte(body, at + 3);
        if (length < 2) return std::nullopt;
        const std::size_t start = at + 4;
        const std::size_t end = at + 2 + length;
        if (marker == kDefineHuffmanTables) {
            if (auto problem = HuffmanTablesProblem(body, start, length - 2)) return problem;
        }
        inScan = marker == kStartOfScan;
        at = end;
    }
    return std::nullopt;
}

}  // namespace platform::net
