#pragma once
// The look a document gets before it is parsed. Documents come from servers we do not control, so
// the parser only ever sees text that is small and shallow enough to be read within a frame's
// budget on a phone: a body past the size no real document reaches, or nested deeper than any
// real document is, is refused here at the cost of one pass over its bytes.
//
// A number too large for a double (`1e400`) would make the whole document unreadable to the
// parser; it is written as the largest double of its sign instead, so the document still reads
// and a field that holds it is clamped by that field's own rule (int32 and float fields clamp to
// their largest value).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = 64 * 1024;  // the ad settings are ~200 bytes, a house-ad list ~5 KB
    int maxDepth = 32;                 // objects and arrays inside one another
};

struct JsonScan {
    std::string error;                     // why the text is refused; empty when it may be parsed
    std::optional<std::string> rewritten;  // the text to parse instead, when a number was too large
};

// Why a body of `bytes` is too large to be a document, or empty when it is not.
[[nodiscard]] std::string JsonSizeProblem(std::size_t bytes, const JsonLimits& limits);

[[nodiscard]] JsonScan ScanJsonText(std::string_view text, const JsonLimits& limits);

}  // namespace engine
