#pragma once
// The two ways a switch is kept as an integer in the store.
//
// Inverted: 0 (or nothing stored) is on, so a fresh install starts with the switch on; any other
// value is off. Exactly-one: only a stored 1 is on, so a fresh install starts off and a stray value
// (2, -1) never counts as a yes, which matters for consent and bought items.
#include <string_view>

namespace StoredBool {

[[nodiscard]] bool GetInverted(std::string_view key);
void SetInverted(std::string_view key, bool value);

[[nodiscard]] bool GetExactlyOne(std::string_view key);
void SetExactlyOne(std::string_view key, bool value);

}  // namespace StoredBool
