#include "platform/net/JpegCheck.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform::net {
namespace {

constexpr unsigned kDefineHuffmanTables = 0xC4;
constexpr unsigned kStartOfScan = 0xDA;
constexpr unsigned kStartOfProgressiveFrame = 0xC2;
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

// Which of the four DC (class 0) and four AC (class 1) tables a DHT segment has defined so far.
using DefinedTables = std::array<std::array<bool, 4>, 2>;

// A byte as the decoder reads it: past the end of the body it reads zeros.
[[nodiscard]] unsigned ByteOrZero(std::string_view body, std::size_t at) {
    return at < body.size() ? Byte(body, at) : 0;
}

// The tables of the DHT segment whose payload starts at `at` and is `length` bytes long, read as
// the decoder reads them: each its class and number byte, 16 code counts, then the symbols, one
// after the other for as long as the segment's length says, even where a table runs past it.
[[nodiscard]] std::optional<std::string> HuffmanTablesProblem(std::string_view body, std::size_t at,
                                                              std::size_t length,
                                                              DefinedTables& defined) {
    std::size_t remaining = length;
    while (remaining > 0) {
        const unsigned kind = ByteOrZero(body, at);
        if ((kind >> 4) > 1 || (kind & 15) > 3) return std::nullopt;  // the decoder refuses it
        std::size_t symbols = 0;
        for (std::size_t i = 0; i < kCountsPerTable; ++i) symbols += ByteOrZero(body, at + 1 + i);
        if (symbols > kSymbolsPerTable)
            return "The picture is damaged: a Huffman table of " + std::to_string(symbols) +
                   " codes, more than the 256 a table holds.";
        defined[kind >> 4][kind & 15] = true;
        const std::size_t table = 1 + kCountsPerTable + symbols;
        if (table >= remaining) return std::nullopt;
        remaining -= table;
        at += table;
    }
    return std::nullopt;
}

// The SOS segment whose payload starts at `at` and is `length` bytes long: each of its components
// names a DC and an AC table, and the decoder codes the scan with those it needs (all of a
// baseline scan; of a progressive one, the DC table for a first DC scan and the AC table for an AC
// scan) whether or not a DHT segment has defined them, reading uninitialised tables.
[[nodiscard]] std::optional<std::string> ScanTablesProblem(std::string_view body, std::size_t at,
                                                           std::size_t length, bool progressive,
                                                           const DefinedTables& defined) {
    if (length < 1) return std::nullopt;
    const std::size_t components = ByteOrZero(body, at);
    if (length < 1 + 2 * components + 3) return std::nullopt;  // the decoder refuses it
    const std::size_t tail = at + 1 + 2 * components;
    const unsigned first = ByteOrZero(body, tail);
    const unsigned last = ByteOrZero(body, tail + 1);
    const unsigned high = ByteOrZero(body, tail + 2) >> 4;
    const bool needsDc = !progressive || (first == 0 && high == 0);
    const bool needsAc = !progressive || last > 0;
    for (std::size_t i = 0; i < components; ++i) {
        const unsigned tables = ByteOrZero(body, at + 2 + 2 * i);
        const unsigned dc = tables >> 4;
        const unsigned ac = tables & 15;
        if (dc > 3 || ac > 3) return std::nullopt;  // the decoder refuses it
        if ((needsDc && !defined[0][dc]) || (needsAc && !defined[1][ac]))
            return std::string(
                "The picture is damaged: a scan is coded with a Huffman table that no segment "
                "defines.");
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> JpegStructureProblem(std::string_view body) {
    std::size_t at = 2;  // past the start-of-image marker
    bool inScan = false;
    bool progressive = false;
    DefinedTables defined{};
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
            if (auto problem = HuffmanTablesProblem(body, start, length - 2, defined))
                return problem;
        }
        if (marker >= 0xC0 && marker <= 0xC2) progressive = marker == kStartOfProgressiveFrame;
        if (marker == kStartOfScan) {
            if (auto problem = ScanTablesProblem(body, start, length - 2, progressive, defined))
                return problem;
        }
        inScan = marker == kStartOfScan;
        at = end;
    }
    return std::nullopt;
}

}  // namespace platform::net
