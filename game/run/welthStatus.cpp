/*
 * Turns a tier into text through a table indexed by the enum's value.
 */
#include "game/run/welthStatus.h"

#include <array>
#include <string_view>

std::string WelthStatusName(welthStatus status) {
    // Must keep the enum's order: 3 gives "BelewRich", while 7 falls outside and gives
    // "welthStatus(7)".
    static constexpr std::array<std::string_view, 7> kNames = {
        "Poor", "BelowNormal", "Normal", "BelewRich", "Rich", "Business", "Bling"};
    const auto index = static_cast<std::int32_t>(status);
    if (index >= 0 && index < static_cast<std::int32_t>(kNames.size()))
        return std::string(kNames[static_cast<std::size_t>(index)]);
    return "welthStatus(" + std::to_string(index) + ")";
}
