#pragma once
// Keeps paced interstitials away from moments a player does not expect them: none while a
// newcomer plays the first levels (the game must win them over before it interrupts them), and
// never two within a minute, whatever the remote pacing asks for.
#include <cstdint>
#include <optional>

class InterstitialGuard {
  public:
    static constexpr std::int32_t kNewcomerLevels = 3;  // levels completed before the first one
    static constexpr double kMinimumGap = 60;           // seconds of play between two

    [[nodiscard]] bool Allows(std::int32_t levelsCompleted, double now) const;
    void Shown(double now) { lastShown_ = now; }

  private:
    std::optional<double> lastShown_;
};
