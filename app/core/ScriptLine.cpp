/*
 * Makes the message printable before runtime_error stores it, so what() needs no further cleaning.
 */
#include "app/core/ScriptLine.h"

#include "app/core/PrintableText.h"

namespace app {

ScriptError::ScriptError(std::string_view message) : std::runtime_error(PrintableText(message)) {}

}  // namespace app
