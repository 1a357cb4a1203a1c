// Local notifications in scripts: `open-notification DATA` (before every other line) opens the app
// as if from a notification carrying DATA; `expect notifications "IDS"` holds when exactly these
// ids are pending (comma-separated, "" for none); the "notifications" section of `dump` lists the
// schedule with each entry's fire time and whether it has been shown.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>
#include <set>

#include "app/core/ScenarioContext.h"
#include "engine/services/CivilCalendar.h"
#include "platform/headless/CivilTime.h"
#include "platform/notifications/NotificationService.h"

namespace app {
namespace {

using platform::notifications::NotificationService;

// The device holds its notifications behind a more general type, so the cast finds out at run time
// whether this run has the scriptable service. A missing or different service throws, which lets
// callers use the reference without a null check.
NotificationService& Service(ScenarioContext& c) {
    auto* service = dynamic_cast<NotificationService*>(c.engine.device.notifications.get());
    if (service == nullptr) throw std::runtime_error("this run has no notification service");
    return *service;
}

// Written in the form the script uses, so a result can be set beside the expected list: ids 3 and
// 7 give "3,7", and no ids give a bare pair of quotes.
std::string IdList(const std::vector<std::int32_t>& ids) {
    return fmt::format("\"{}\"", fmt::join(ids, ","));
}

Action OpenNotification(const ScriptArgs& args) {
    args.Count(1, 1, "DATA");
    // The action runs after parsing, so it keeps its own copy of the word.
    return [data = args.Word(0)](ScenarioContext& c) { Service(c).SetOpeningData(data); };
}

Check Pending(const ScriptArgs& args) {
    args.Count(1, 1, "\"IDS\"");
    std::vector<std::int32_t> want;
    const std::string& list = args.Word(0);
    std::size_t from = 0;
    // An empty list never enters the loop, which leaves `want` empty: nothing may be pending.
    while (from < list.size()) {
        // Without a further comma `find` gives npos, and the clamp to the size makes the last
        // piece end with the text. For "3,7" the pieces start at 0 and 2; then `from` becomes 4,
        // past the size of 3, and the loop ends.
        const std::size_t comma = std::min(list.find(',', from), list.size());
        const auto id = ReadInteger(std::string_view(list).substr(from, comma - from));
        // The range is checked before the cast below, so a number too large for an id is refused
        // rather than wrapped onto another one.
        if (!id || *id < std::numeric_limits<std::int32_t>::min() ||
            *id > std::numeric_limits<std::int32_t>::max())
            args.Fail(fmt::format("\"{}\" is not a comma-separated list of ids", list));
        want.push_back(static_cast<std::int32_t>(*id));
        from = comma + 1;
    }
    // The vectors are compared element by element, so the script may list ids in any order. Only
    // this side is sorted: the check relies on PendingIds() giving ascending ids.
    std::sort(want.begin(), want.end());
    return [want](ScenarioContext& c) {
        const std::vector<std::int32_t> got = Service(c).PendingIds();
        return ExpectResult{got == want, IdList(got)};
    };
}

nlohmann::json Schedule(ScenarioContext& c) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& [id, row] : Service(c).Rows()) {
        // The stored fire time is a count of seconds; it is split into calendar fields so that the
        // dump shows a readable date and time.
        const engine::civil::Moment m = engine::civil::FromSeconds(row.fireAt);
        out.push_back({{"id", id},
                       {"title", row.title},
                       {"text", row.text},
                       {"badge", row.badge},
                       {"data", row.data},
                       {"fireTime", platform::FormatLocalDateTime(
                                        {static_cast<int>(m.year), static_cast<int>(m.month),
                                         static_cast<int>(m.day), static_cast<int>(m.hour),
                                         static_cast<int>(m.minute), static_cast<int>(m.second)})},
                       {"shown", row.shown}});
    }
    return out;
}

// The `true` marks the verb as one that runs before the launch, so the data is in place when the
// app starts.
const Registration<VerbSpec> kOpen{"open-notification", {OpenNotification, true}};
const Registration<ExpectSpec> kPending{"notifications", {Pending}};
const Registration<DumpSection> kSchedule{"notifications", {Schedule}};

}  // namespace
}  // namespace app
