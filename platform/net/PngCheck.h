#pragma once
// A walk over a PNG body before the decoder library sees it, for what that library does not guard
// against: a chunk that claims to be longer than the body (the library grows its buffer to the
// claimed length first, up to 2 GB, and only then finds the bytes missing), and image data that
// unpacks to far more than the picture's own size (a few kilobytes can unpack to gigabytes). Both
// are refused with the reason; everything else is left to the decoder.
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// Why the PNG `body` (signature included) must not be decoded, or nothing.
[[nodiscard]] std::optional<std::string> PngStructureProblem(std::string_view body);

}  // namespace platform::net
