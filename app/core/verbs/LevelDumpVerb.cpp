// `dump-level`: the active scene's objects as the level laid them out, one JSON line: every object
// active in the hierarchy, depth first, with its world position in the shortest exact decimals.
// Two builds that lay a level out alike print the same bytes (the web build is checked so). Items
// asleep far from the runner are first put where the clock says they are, as if they never slept.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "app/core/ScenarioContext.h"
#include "engine/Engine.h"

namespace app {
namespace {

Action DumpLevel(const ScriptArgs& args) {
    args.Count(0, 0, "");
    return [](ScenarioContext& c) {
        c.engine.CatchUpSleepers();
        nlohmann::json objects = nlohmann::json::array();
        c.engine.ForEachObject([&](engine::GameObject& o) {
            if (!o.ActiveInHierarchy()) return false;
            const engine::Vec3 p = o.GetTransform().Position();
            objects.push_back(fmt::format("{} {} {} {}", o.name, p.x, p.y, p.z));
            return true;
        });
        nlohmann::json level = {{"scene", c.engine.ActiveSceneName()}, {"objects", objects}};
        c.output.Dump(level.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    };
}

const Registration<VerbSpec> kDumpLevel{"dump-level", {DumpLevel}};

}  // namespace
}  // namespace app
