#pragma once
// How a preference travels through the browser's string storage: a type letter, a colon, the value
// ("i:42", "f:0.1", "s:text"). Text that a browser string cannot carry byte for byte (bytes that
// are not UTF-8, or a NUL) goes as hexadecimal ("x:ff00"), so every value the desktop store keeps
// comes back exactly. Floats are written in their shortest exact form.
#include <optional>
#include <string>

#include "engine/PreferenceStore.h"

namespace platform::web {

[[nodiscard]] std::string EncodeStoredValue(const engine::PrefValue& value);
// Nothing for text this code did not write: a missing or unknown type letter, a number that does
// not parse or does not fit.
[[nodiscard]] std::optional<engine::PrefValue> DecodeStoredValue(const std::string& text);

}  // namespace platform::web
