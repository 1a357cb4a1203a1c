#pragma once
// Where an ad network places its banner strip.
#include <cstdint>

namespace engine::ads {

enum class BannerPosition : std::uint8_t { TopCenter, BottomCenter };

[[nodiscard]] constexpr const char* BannerPositionName(BannerPosition p) {
    return p == BannerPosition::TopCenter ? "top" : "bottom";
}

}  // namespace engine::ads
