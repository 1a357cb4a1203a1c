/*
 * Reads and parses a script, turning a failed read or a bad line into a message on `err` and an
 * empty optional.
 */
#include "app/core/ScriptFile.h"

#include "app/core/BoundedFile.h"
#include "app/core/PrintableText.h"

namespace app {

std::optional<ScenarioScript> ReadScriptFile(const std::optional<std::filesystem::path>& file,
                                             std::ostream& err) {
    // Gives a script with no steps, so callers need no separate case for a missing option.
    if (!file) return ScenarioScript::Parse("");
    const BoundedRead read = ReadBoundedFile(*file, kLargestScript);
    if (!read.text) {
        err << "tressrun: cannot read the script " << PrintableText(file->string()) << ": "
            << read.error << '\n';
        return std::nullopt;
    }
    try {
        return ScenarioScript::Parse(*read.text);
    } catch (const ScriptLineError& e) {
        // Only the path is made printable here; ScriptError has already done so for its message.
        err << "tressrun: " << PrintableText(file->string()) << ':' << e.Line() << ": " << e.what()
            << '\n';
        return std::nullopt;
    }
}

}  // namespace app
