#include "game/run/WealthTier.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/run/GameManager.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WealthTier, StepsAreTwentiethsOfTheThresholdAboveTheStartingMoney) {
    struct Case {
        std::int32_t money;
        std::int32_t threshold;
        welthStatus tier;
    };
    const Case cases[] = {
        {10, 40, welthStatus::Poor},         // the start: 26 % of 40
        {11, 40, welthStatus::Poor},         // half a step
        {12, 40, welthStatus::BelowNormal},  // one step of 2
        {14, 40, welthStatus::Normal},       // one star from here
        {19, 40, welthStatus::Rich},
        {20, 40, welthStatus::Business},  // two stars from here
        {22, 40, welthStatus::Bling},
        {90, 40, welthStatus::Bling},  // no tier above
        {3, 40, welthStatus::Poor},    // below the start
        {-1, 40, welthStatus::Poor},
        {6, 12, welthStatus::Business},  // start 3: three money are five steps of 0.6
        {5, 12, welthStatus::BelewRich},
        {130, 500, welthStatus::Poor},  // start 130, steps of 25
        {155, 500, welthStatus::BelowNormal},
        {9, 0, welthStatus::Poor},  // a level without threshold has no scale
        {9, -40, welthStatus::Poor},
        {kMax, 1, welthStatus::Bling},
        {kMin, kMax, welthStatus::Poor},
        {kMax, kMax, welthStatus::Bling},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WealthTier::For(c.money, c.threshold), c.tier)
            << c.money << " of " << c.threshold;
}

TEST(WealthTier, FollowsTheMoneyExceptWhileTheFinaleSpendsIt) {
    GameManager::finalPatchRuning = false;
    WealthTier::Follow(20, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Business);

    GameManager::finalPatchRuning = true;
    WealthTier::Follow(10, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Business) << "the walk keeps the tier";

    GameManager::finalPatchRuning = false;
    WealthTier::Follow(10, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Poor);
}

}  // namespace
