#pragma once
// The device's local clock of a headless run. It starts at the real local time of the launch and
// advances with game time, so a script that waits 300 s of game time sees the clock 300 s later;
// a script may also move it forwards or backwards, as a player changing the device clock would.
#include "engine/Time.h"
#include "engine/services/LocalClock.h"

namespace platform {

class HeadlessClock final : public engine::LocalClock {
  public:
    // Starts at the real local time now.
    explicit HeadlessClock(const engine::Time& gameTime);
    HeadlessClock(const engine::Time& gameTime, const engine::LocalDateTime& start);

    [[nodiscard]] engine::LocalDateTime Now() const override;
    // Game time: what the clock advances with, whatever the moves.
    [[nodiscard]] std::optional<double> Elapsed() const override { return gameTime_.Now(); }

    // The exact reading in local civil seconds since 1970 (Now() drops the fraction), and setting
    // it back: what a replay that starts mid-session needs.
    [[nodiscard]] double Reading() const;
    void SetReading(double civilSeconds);

    // moving the clock
    void Shift(double seconds);
    void Set(const engine::LocalDateTime& t);

  private:
    const engine::Time& gameTime_;
    double atGameStart_ = 0;  // civil seconds the clock read at game time 0
};

// The real local date and time of this machine.
[[nodiscard]] engine::LocalDateTime RealLocalTime();

}  // namespace platform
