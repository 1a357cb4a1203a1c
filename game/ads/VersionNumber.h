#pragma once
// Reading the app's version name as one decimal number in the device's number format, for the
// review-build rule of the ad settings. "1.4" reads as 1.4; "1.4.2", "v1" or "" read as nothing,
// and so does "1.4" on a device whose decimal separator is a comma.
#include <optional>
#include <string_view>

#include "engine/services/AppInfo.h"

namespace CoustomAdsScriptsByKX {

// Optional sign, digits, and at most one decimal separator with digits on at least one side;
// white space around it is allowed. The value is rounded to single precision.
[[nodiscard]] std::optional<float> ReadVersionNumber(std::string_view version,
                                                     const engine::NumberFormat& format);

}  // namespace CoustomAdsScriptsByKX
