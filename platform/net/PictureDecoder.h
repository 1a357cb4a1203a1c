#pragma once
// Decodes a downloaded body into an RGBA picture. Downloaded pictures are hostile input: only PNG
// and JPEG are accepted, told by their signatures before any decoder sees a byte (the decoder
// library reads other formats too, and some of its readers can be made to spin forever by a
// truncated file), and pictures whose sides pass the limit are refused from the header before
// any pixel is decoded, so a tiny file that claims to be huge costs nothing. A PNG's chunks are
// walked first (PngCheck), so neither a chunk that claims more bytes than the body holds nor data
// that unpacks to more than the picture's size makes the decoder take gigabytes; a JPEG's segments
// are walked too (JpegCheck), so no Huffman table overruns the decoder's fixed tables.
//
// A plain function of the body, with no state, so a fuzzer can call it directly.
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/ui/Image.h"

namespace platform::net {

// The picture, or the text saying why there is none.
using DecodedPicture = std::variant<std::shared_ptr<const engine::ui::Picture>, std::string>;

enum class PictureFormat { Png, Jpeg, Other };

// The format the body's first bytes announce.
[[nodiscard]] PictureFormat PictureFormatOf(std::string_view body);

[[nodiscard]] DecodedPicture DecodePicture(std::string_view body, int maxSide, std::string name);

}  // namespace platform::net
