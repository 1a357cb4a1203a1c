#include "app/core/ScriptFile.h"

#include <fstream>
#include <sstream>

namespace app {

std::optional<ScenarioScript> ReadScriptFile(const std::optional<std::filesystem::path>& file,
                                             std::ostream& err) {
    if (!file) return ScenarioScript::Parse("");
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    if (in) text << in.rdbuf();
    if (!in || in.bad()) {
        err << "tressrun: cannot read the script " << file->string() << '\n';
        return std::nullopt;
    }
    try {
        return ScenarioScript::Parse(text.str());
    } catch (const ScriptLineError& e) {
        err << "tressrun: " << file->string() << ':' << e.Line() << ": " << e.what() << '\n';
        return std::nullopt;
    }
}

}  // namespace app
