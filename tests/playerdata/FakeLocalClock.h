#pragma once
// A device clock the test moves by hand, forwards or back, without waiting.
#include <cstdint>
#include <memory>

#include "engine/Engine.h"
#include "engine/services/LocalClock.h"
#include "game/playerdata/LocalCalendar.h"

namespace playerdata_test {

class FakeLocalClock final : public engine::LocalClock {
  public:
    explicit FakeLocalClock(engine::LocalDateTime now) : now_(now) {}

    [[nodiscard]] engine::LocalDateTime Now() const override { return now_; }
    void Set(engine::LocalDateTime now) { now_ = now; }
    void Advance(std::int64_t seconds) {
        const std::int64_t moved =
            LocalCalendar::ToSeconds(LocalCalendar::FromClock(now_)) + seconds;
        now_ = LocalCalendar::ToClock(LocalCalendar::FromSeconds(moved));
    }

    // Installs a clock on the engine's device and hands back a handle to move it.
    static FakeLocalClock& InstallOn(engine::Engine& engine, engine::LocalDateTime now) {
        auto clock = std::make_unique<FakeLocalClock>(now);
        FakeLocalClock& handle = *clock;
        engine.device.clock = std::move(clock);
        return handle;
    }

  private:
    engine::LocalDateTime now_;
};

}  // namespace playerdata_test
