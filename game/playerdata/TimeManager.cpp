#include "game/playerdata/TimeManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/CooldownText.h"
#include "game/playerdata/LocalCalendar.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/RewardClock.h"

namespace {

using std::chrono::seconds;

std::int64_t NowSeconds() {
    return RewardClock::Now();
}

// The stored moment in seconds, or nothing for a time never stored or one that is no real date.
std::optional<std::int64_t> StoredMoment(const CustomTime& t) {
    if (!t.IsStored()) return std::nullopt;
    if (!LocalCalendar::IsRealMoment(t)) {
        engine::Log::Warning(
            fmt::format("Stored time {} is not a real date; it counts as not stored.",
                        LocalCalendar::Describe(t)));
        return std::nullopt;
    }
    return LocalCalendar::ToSeconds(t);
}

std::int32_t PeriodSeconds(std::int32_t totalWaitInmin) {
    if (totalWaitInmin < 1) {
        engine::Log::Warning(fmt::format(
            "A cooldown of {} minutes is too short; it runs as 1 minute.", totalWaitInmin));
        totalWaitInmin = 1;
    }
    return SaturatingMul(totalWaitInmin, 60);
}

}  // namespace

CustomTime TimeManager::GetCurrentTime() {
    return LocalCalendar::FromSeconds(RewardClock::Now());
}

seconds TimeManager::TimePassed(const CustomTime& LastTime) {
    const std::optional<std::int64_t> last = StoredMoment(LastTime);
    return last ? seconds(NowSeconds() - *last) : seconds(0);
}

seconds TimeManager::TimeRemaining(const CustomTime& LastTime, std::int32_t WaitTotalSec) {
    const std::optional<std::int64_t> last = StoredMoment(LastTime);
    return last ? seconds(*last + WaitTotalSec - NowSeconds()) : seconds(0);
}

std::string TimeManager::GetTimeDifrance(bool& canGiveReward, std::int32_t& totalReward,
                                         std::string_view key, std::int32_t totalWaitInmin) {
    const CustomTime last = PlayerData::GetTime(key);
    const std::int32_t period = PeriodSeconds(totalWaitInmin);

    // A corrupt start would otherwise leave the cooldown stuck for good: start it over.
    if (last.IsStored() && !LocalCalendar::IsRealMoment(last)) {
        engine::Log::Warning(
            fmt::format("Stored time {} under {} is not a real date; the cooldown "
                        "starts again now.",
                        LocalCalendar::Describe(last), key));
        PlayerData::SetTime(key, GetCurrentTime());
        return CooldownText(seconds(period));
    }

    const std::int64_t passed = TimePassed(last).count();
    // A start in the future means the clock once ran ahead (or was set back). Waiting for the
    // clock to catch up could take years after a battery reset; instead the wait is one period
    // from now, so moving the clock back still never pays early.
    if (passed < 0) {
        PlayerData::SetTime(key, GetCurrentTime());
        return CooldownText(seconds(period));
    }
    // Whole periods are counted on the passed seconds as a 32-bit number; a span too long for it
    // (either way) counts as the largest one. The count only matters once the period has run out.
    const std::int32_t passed32 =
        passed > kInt32Max || passed < -static_cast<std::int64_t>(kInt32Max)
            ? kInt32Max
            : static_cast<std::int32_t>(passed);
    if (passed32 >= period) totalReward = SaturatingAdd(totalReward, passed32 / period);

    if (passed - period >= 0) {
        canGiveReward = true;
        PlayerData::SetTime(key, GetCurrentTime());
        return "";
    }
    return CooldownText(TimeRemaining(last, period));
}
