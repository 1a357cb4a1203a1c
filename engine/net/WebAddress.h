#pragma once
// Telling addresses by their scheme. Links read out of downloaded documents are opened only when
// they name a web page, whatever else the platform's opener accepts.
#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine::net {

// `prefix` (lower case) followed by at least one more character, the text's case not counting.
[[nodiscard]] inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() > prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char want, char got) {
               return std::tolower(static_cast<unsigned char>(got)) == want;
           });
}

// An http or https address.
[[nodiscard]] inline bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

}  // namespace engine::net
