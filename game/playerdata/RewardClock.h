#pragma once
// The clock the reward cooldowns run on (the daily reward, the spin wheel's refill): the device's
// local clock as far as it can be trusted, so that moving the device clock never pays a reward
// sooner than the real periods allow.
//
// - While the game runs, the reward clock advances with time that really passes (the device
//   clock's Elapsed()), whatever is done to the device clock meanwhile: moved back, it shortens
//   no wait; moved forward, it pays nothing early; moved back and forward again, nothing extra.
// - Between launches only the device clock tells how much time passed: a clock that reads later
//   than at the last look counts as that much time passed; one that reads earlier counts as none
//   (the reward clock holds still and no wait grows by the move). A clock that was ahead and is
//   put right thus keeps every wait as it was: at most one period.
// - It starts as the device clock: stored cooldown starts from before it existed read unchanged.
//
// Stored: "RewardClockSeen" (a stored time: the device clock at the last look) and
// "RewardClockOffset" (int: the reward clock minus the device clock, in seconds).
#include <cstdint>

class RewardClock {
  public:
    RewardClock() = delete;

    static constexpr const char* kSeenKey = "RewardClockSeen";
    static constexpr const char* kOffsetKey = "RewardClockOffset";

    // The reward clock now, in LocalCalendar seconds.
    [[nodiscard]] static std::int64_t Now();
};
