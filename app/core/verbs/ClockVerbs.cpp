// The device's local clock in scripts: `clock +S`, `clock -S` and `clock set YYYY-MM-DDTHH:MM:SS`
// move it as a player changing the device clock would; `expect cooldown KEY MINUTES "TEXT"` runs
// the cooldown check a cooldown screen runs on its refresh (so a period that has run out restarts,
// as on the screen); the "clock" section of `dump` shows what the clock reads.
#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "app/core/ScenarioContext.h"
#include "game/playerdata/TimeManager.h"
#include "platform/headless/CivilTime.h"

namespace app {
namespace {

constexpr double kLongestShift = 10000.0 * 366 * 24 * 3600;  // the clock's whole range

Action Clock(const ScriptArgs& args) {
    args.Count(1, 2, "+S | -S | set YYYY-MM-DDTHH:MM:SS");
    const std::string& first = args.Word(0);
    if (first == "set") {
        args.Count(2, 2, "set YYYY-MM-DDTHH:MM:SS");
        const auto when = platform::ParseLocalDateTime(args.Word(1));
        if (!when) args.Fail(fmt::format("\"{}\" is not a date YYYY-MM-DDTHH:MM:SS", args.Word(1)));
        return [t = *when](ScenarioContext& c) { c.platform.Clock().Set(t); };
    }
    args.Count(1, 1, "+S | -S");
    const auto amount = first.size() > 1 && (first[0] == '+' || first[0] == '-')
                            ? ReadDecimal(std::string_view(first).substr(1))
                            : std::nullopt;
    if (!amount || *amount > kLongestShift)
        args.Fail(fmt::format("\"{}\" is not +S or -S (seconds)", first));
    const double shift = first[0] == '-' ? -*amount : *amount;
    return [shift](ScenarioContext& c) { c.platform.Clock().Shift(shift); };
}

Check Cooldown(const ScriptArgs& args) {
    args.Count(3, 3, "KEY MINUTES \"TEXT\"");
    const auto minutes =
        static_cast<std::int32_t>(args.Integer(1, 1, std::numeric_limits<std::int32_t>::max()));
    return [key = args.Word(0), minutes, text = args.Word(2)](ScenarioContext&) {
        bool canGiveReward = false;
        std::int32_t totalReward = 0;
        const std::string got =
            TimeManager::GetTimeDifrance(canGiveReward, totalReward, key, minutes);
        return ExpectResult{got == text,
                            fmt::format("\"{}\" (canGiveReward {}, totalReward {})", got,
                                        engine::BoolText(canGiveReward), totalReward)};
    };
}

nlohmann::json ClockState(ScenarioContext& c) {
    return platform::FormatLocalDateTime(c.platform.Clock().Now());
}

const Registration<VerbSpec> kClock{"clock", {Clock}};
const Registration<ExpectSpec> kCooldown{"cooldown", {Cooldown}};
const Registration<DumpSection> kClockDump{"clock", {ClockState}};

}  // namespace
}  // namespace app
