#pragma once
// The house-ad list: which of the maker's other games to promote, with their store links and
// pictures. Read from a downloaded JSON document, so every part of it is untrusted: a missing or
// mistyped key leaves its field empty, and a text that is not one JSON object reads as nothing.
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/JsonRecord.h"

namespace houseAds {

struct gameData {
    std::string gameName;      // shown on the panel; compared with our own identifier
    std::string gameURL;       // store link
    std::string gameImageURL;  // picture link
};

struct parseJSON {
    std::string title;
    std::string id;  // the list is used only when this is exactly "1"
    std::vector<gameData> games;
};

// The list in `text`, or nothing when the text cannot be read as one. A plain function of the
// text, so a fuzzer can call it.
[[nodiscard]] std::optional<parseJSON> ParseHouseAdList(std::string_view text);

}  // namespace houseAds

template <>
struct engine::JsonFields<houseAds::gameData> {
    using R = houseAds::gameData;
    static constexpr auto fields = std::make_tuple(engine::Field("gameName", &R::gameName),
                                                   engine::Field("gameURL", &R::gameURL),
                                                   engine::Field("gameImageURL", &R::gameImageURL));
};

template <>
struct engine::JsonFields<houseAds::parseJSON> {
    using R = houseAds::parseJSON;
    static constexpr auto fields =
        std::make_tuple(engine::Field("title", &R::title), engine::Field("id", &R::id),
                        engine::Field("games", &R::games));
};
