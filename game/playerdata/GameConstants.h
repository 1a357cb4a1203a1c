#pragma once
// Names of the keys behind the two cooldowns and the spin wheel's first visit, and the spin cap.
#include <cstdint>
#include <string>

class GameConstants {
  public:
    GameConstants() = delete;

    static inline const std::string spinTimeKey = "SpinTime";  // start of the spin refill period
    static inline const std::string DailyRewardTimeKey = "DailyRewardTime";  // daily cooldown start
    static inline const std::string spinFirstTime = "spinFirstTime";  // 1 once the wheel was opened
    static constexpr std::int32_t totalSpins = 5;  // first-visit grant and refill cap
};
