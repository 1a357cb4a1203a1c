// A downloaded picture body, decoded as the web service decodes it for the house ads: with the
// side limit the game ships with. Any bytes must give a picture of the size it claims or a reason,
// within the fuzzer's time limit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <variant>

#include "engine/net/WebLimits.h"
#include "platform/net/PictureDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int maxSide = engine::net::WebLimits{}.maxPictureSide;
    const auto decoded = platform::net::DecodePicture(
        std::string_view(reinterpret_cast<const char*>(data), size), maxSide, "fuzz");
    if (const auto* picture = std::get_if<std::shared_ptr<const engine::ui::Picture>>(&decoded)) {
        const auto& p = **picture;
        // A picture must be exactly as large as it says, within the limit.
        if (p.width <= 0 || p.height <= 0 || p.width > maxSide || p.height > maxSide ||
            p.pixels.size() != static_cast<std::size_t>(p.width) * p.height * 4)
            std::abort();
    }
    return 0;
}
