#pragma once
// Ids typed into a scene field often carry stray spaces or line breaks.
#include <string>
#include <string_view>

[[nodiscard]] inline std::string TrimmedText(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return std::string(text.substr(first, last - first + 1));
}
