#pragma once
// A walk over a JPEG body's segments before the decoder library sees it, for what that library
// (stb_image 2.27, as Debian ships it) does not guard against: a Huffman table segment whose code
// counts add up to more than the 256 symbols a table holds. The library copies that many entries
// into its fixed tables, writing past their end; and a scan coded with a Huffman table that no
// segment before it defines, which the library decodes with the table's uninitialised memory,
// indexing its arrays with garbage. Such a body is refused with the reason;
// everything else is left to the decoder.
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// Why the JPEG `body` (its start-of-image marker included) must not be decoded, or nothing.
[[nodiscard]] std::optional<std::string> JpegStructureProblem(std::string_view body);

}  // namespace platform::net
