#pragma once
// Splits a script line into words: words are separated by spaces or tabs, "double quotes" hold one
// word with spaces (\" and \\ inside them stand for a quote and a backslash), and # outside quotes
// starts a comment.
#include <optional>
#include <string_view>

#include "app/core/ScriptLine.h"

namespace app {

// Nothing for a blank or comment-only line; throws ScriptError for an unterminated quote or a quote
// glued to a word.
[[nodiscard]] std::optional<ScriptLine> SplitScriptLine(std::string_view text, int number);

}  // namespace app
