#pragma once
// The remote ad-settings document as a record. Each JSON key is the field's name; a missing key
// reads as 0.
#include <cstdint>
#include <tuple>

#include "engine/JsonRecord.h"

namespace CoustomAdsScriptsByKX {

struct parseJSON_AdManager {
    std::int32_t frequency = 0;          // paced-interstitial frequency; 0 switches them off
    std::int32_t reviewAdfrequency = 0;  // what the build under review uses instead
    std::int32_t isInReview = 0;         // exactly 1 turns the review-build rule on
    float reviewVersion = 0;             // the version number of the build under review
    std::int32_t isChartBoostFirst = 0;  // 1: primary network first; anything else: secondary
};

}  // namespace CoustomAdsScriptsByKX

template <>
struct engine::JsonFields<CoustomAdsScriptsByKX::parseJSON_AdManager> {
    using R = CoustomAdsScriptsByKX::parseJSON_AdManager;
    static constexpr auto fields =
        std::make_tuple(engine::Field("frequency", &R::frequency),
                        engine::Field("reviewAdfrequency", &R::reviewAdfrequency),
                        engine::Field("isInReview", &R::isInReview),
                        engine::Field("reviewVersion", &R::reviewVersion),
                        engine::Field("isChartBoostFirst", &R::isChartBoostFirst));
};
