// A scenario script as the driver reads it: split into words, every verb's arguments checked.
// Any text must parse or be refused with the line that is wrong (ScriptLineError), nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/ScenarioScript.h"
#include "app/core/ScriptLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        (void)app::ScenarioScript::Parse(
            std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const app::ScriptLineError&) {
    }
    return 0;
}
