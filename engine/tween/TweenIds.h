#pragma once
// Tween ids: positive 32-bit integers handed out in rising order. They stop short of INT32_MAX,
// which callers may keep as their own "no tween" mark, and wrap back to 1 after INT32_MAX - 1;
// after a wrap an id still held by a live tween is skipped, so a live id is never given twice.
#include <cstdint>
#include <limits>

namespace engine {

using TweenId = std::int32_t;

inline constexpr TweenId kNoTween = 0;  // never handed out
inline constexpr TweenId kLastTweenId = std::numeric_limits<TweenId>::max() - 1;

class TweenIds {
  public:
    explicit TweenIds(TweenId first = 1) : next_(first < 1 || first > kLastTweenId ? 1 : first) {}

    // `inUse(id)` tells whether a live tween holds id; it is asked only once the ids have wrapped.
    template <class InUse>
    [[nodiscard]] TweenId Next(InUse&& inUse) {
        for (;;) {
            const TweenId id = next_;
            if (next_ == kLastTweenId) {
                next_ = 1;
                wrapped_ = true;
            } else {
                ++next_;
            }
            if (!wrapped_ || !inUse(id)) return id;
        }
    }

  private:
    TweenId next_;
    bool wrapped_ = false;
};

}  // namespace engine
