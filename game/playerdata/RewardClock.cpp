#include "game/playerdata/RewardClock.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "game/playerdata/LocalCalendar.h"
#include "game/playerdata/PlayerData.h"

namespace {

constexpr std::int64_t kOffsetMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kOffsetMax = std::numeric_limits<std::int32_t>::max();
// A look this long after the stored one is written even when the offset has not changed, so that
// the next launch measures from a recent reading.
constexpr std::int64_t kRewriteSeenAfter = 60;

// The reading the reward clock had at a moment of this launch, to count real time from.
struct LaunchBase {
    std::uint64_t clock = 0;  // LocalClock::Id(): one per launch
    double elapsed = 0;
    std::int64_t reward = 0;
};
LaunchBase g_base;  // main thread only, like the store it mirrors

std::optional<std::int64_t> StoredSeen() {
    const CustomTime seen = PlayerData::GetTime(RewardClock::kSeenKey);
    if (!seen.IsStored() || !LocalCalendar::IsRealMoment(seen)) return std::nullopt;
    return LocalCalendar::ToSeconds(seen);
}

}  // namespace

std::int64_t RewardClock::Now() {
    const engine::LocalClock& clock = engine::Engine::Current().device.Clock();
    const std::int64_t device = LocalCalendar::ToSeconds(LocalCalendar::FromClock(clock.Now()));
    const std::optional<double> elapsed = clock.Elapsed();
    const std::optional<std::int64_t> seen = StoredSeen();
    const std::int64_t offset = PlayerData::GetInt(kOffsetKey, 0);

    std::int64_t reward = device;
    const bool sameLaunch = elapsed && std::isfinite(*elapsed) && g_base.clock == clock.Id() &&
                            *elapsed >= g_base.elapsed;
    if (sameLaunch) {
        reward = g_base.reward + static_cast<std::int64_t>(std::floor(*elapsed - g_base.elapsed));
    } else {
        if (seen) reward = device >= *seen ? device + offset : *seen + offset;
        if (elapsed && std::isfinite(*elapsed)) g_base = {clock.Id(), *elapsed, reward};
    }

    // The offset is kept in 32 bits (68 years either way); a walk past that is held at the edge,
    // which only ever makes the reward clock read earlier, so it never pays sooner.
    const std::int64_t newOffset = std::clamp(reward - device, kOffsetMin, kOffsetMax);
    reward = device + newOffset;
    if (!seen || newOffset != offset || device < *seen || device - *seen >= kRewriteSeenAfter) {
        PlayerData::SetTime(kSeenKey, LocalCalendar::FromSeconds(device));
        PlayerData::SetInt(kOffsetKey, static_cast<std::int32_t>(newOffset));
    }
    return reward;
}
