#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/tween/TweenIds.h"

namespace engine {
namespace {

TEST(TweenIds, WrapBeforeTheLargestValueAndSkipLiveIdsAfterwards) {
    const std::set<TweenId> live{kLastTweenId - 1, 1, 3};
    int asked = 0;
    TweenIds ids(kLastTweenId - 1);
    std::vector<TweenId> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(ids.Next([&](TweenId id) {
            ++asked;
            return live.contains(id);
        }));
    // Before the wrap nobody is asked (kLastTweenId - 1 is handed out although "live");
    // afterwards 1 and 3 are skipped.
    EXPECT_EQ(got, (std::vector<TweenId>{kLastTweenId - 1, kLastTweenId, 2, 4}));
    EXPECT_LT(kLastTweenId, std::numeric_limits<TweenId>::max());
    EXPECT_GT(asked, 0);
}

TEST(TweenIds, AnOutOfRangeStartBeginsAtOne) {
    for (TweenId first : {0, -7, std::numeric_limits<TweenId>::max()}) {
        TweenIds ids(first);
        EXPECT_EQ(ids.Next([](TweenId) { return false; }), 1);
    }
}

}  // namespace
}  // namespace engine
