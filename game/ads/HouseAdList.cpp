/*
 * Turns downloaded JSON text into a house-ad record, using the field tables in the header.
 */
#include "game/ads/HouseAdList.h"

namespace houseAds {

std::optional<parseJSON> ParseHouseAdList(std::string_view text) {
    engine::JsonResult<parseJSON> result = engine::ParseJsonRecord<parseJSON>(text);
    return std::move(result.value);
}

}  // namespace houseAds
