#pragma once
// Decodes a downloaded body into an RGBA picture, refusing bodies that are not pictures and
// pictures whose sides pass the limit (read from the header before any pixel is decoded, so a tiny
// file that claims to be huge costs nothing).
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/ui/Image.h"

namespace platform::curl {

// The picture, or the text saying why there is none.
using DecodedPicture = std::variant<std::shared_ptr<const engine::ui::Picture>, std::string>;

[[nodiscard]] DecodedPicture DecodePicture(std::string_view body, int maxSide, std::string name);

}  // namespace platform::curl
