// `http-wait [S]`: advance frames until no web request is in flight, nor a downloaded document
// still being read off the frame loop; fail after S seconds (default 10). The requests run in real
// time while a headless run's frames do not, so while it waits the frames are held back to real
// time: S seconds of game time are also S seconds on the wall clock, and the game sees as many
// frames pass as a device would.
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/core/ScenarioContext.h"

namespace app {
namespace {

constexpr double kDefaultLimit = 10.0;
constexpr double kLongest = 24.0 * 3600;

void KeepBehindWallClock(double gameSeconds, std::chrono::steady_clock::time_point start) {
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    const double ahead = gameSeconds - wall.count();
    if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
}

Action HttpWait(const ScriptArgs& args) {
    args.Count(0, 1, "[S]");
    const double limit = args.Has(0) ? args.Decimal(0, 0, kLongest) : kDefaultLimit;
    return [limit](ScenarioContext& c) {
        const auto& web = c.engine.device.Web();
        const auto& work = c.engine.device.Work();
        const auto start = std::chrono::steady_clock::now();
        const double begin = c.GameTime();
        const bool settled = c.AdvanceUntil(
            [&] {
                if (web.InFlight() == 0 && work.Pending() == 0) return true;
                KeepBehindWallClock(c.GameTime() - begin, start);
                return false;
            },
            limit);
        if (!settled)
            c.Fail(web.InFlight() > 0 ? fmt::format("{} web request(s) still in flight after {} s",
                                                    web.InFlight(), limit)
                                      : fmt::format("{} document(s) still being read after {} s",
                                                    work.Pending(), limit));
    };
}

const Registration<VerbSpec> kHttpWait{"http-wait", {HttpWait}};

}  // namespace
}  // namespace app
