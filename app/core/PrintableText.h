#pragma once
// Text from a script (or its file name) made safe to print on a terminal: control bytes, terminal
// escapes, NUL and bytes that are not UTF-8 come out as escapes (\n, \t, \r, \0, \x1b, \u009b),
// so a hostile script can neither drive the terminal nor cut its own error message short.
// Backslashes are doubled, so the escapes cannot be mistaken for text.
#include <string>
#include <string_view>

namespace app {

[[nodiscard]] std::string PrintableText(std::string_view text);

}  // namespace app
