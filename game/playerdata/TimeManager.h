#pragma once
// The cooldown toolbox of the daily reward and the spin wheel's refill, over the device's local
// clock. It keeps no state: the start of each cooldown is a CustomTime in the store under a base
// key.
//
// Spans are signed whole seconds. A stored time whose day is 0 was never stored and gives a span of
// zero. A stored time that is no real date (a corrupt store) is logged and also gives zero; the
// cooldown check restarts such a cooldown from now, so it neither pays out nor stays stuck.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/playerdata/CustomTime.h"

class TimeManager {
  public:
    TimeManager() = delete;

    // The device's local date and time, to the second.
    [[nodiscard]] static CustomTime GetCurrentTime();
    // Now minus LastTime (negative when the clock reads earlier).
    [[nodiscard]] static std::chrono::seconds TimePassed(const CustomTime& LastTime);
    // LastTime plus WaitTotalSec, minus now.
    [[nodiscard]] static std::chrono::seconds TimeRemaining(const CustomTime& LastTime,
                                                            std::int32_t WaitTotalSec);

    // Has the cooldown stored under `key` (a period of totalWaitInmin minutes) run out? When it
    // has: canGiveReward becomes true, totalReward grows by the whole periods passed, the cooldown
    // restarts now, and the text is empty. Otherwise the text is the time left. The caller passes
    // false and 0; the check only ever sets the flag and adds to the count. A start later than now
    // (the clock was ahead, or set back) restarts the cooldown now: never more than one period.
    static std::string GetTimeDifrance(bool& canGiveReward, std::int32_t& totalReward,
                                       std::string_view key, std::int32_t totalWaitInmin);
};
