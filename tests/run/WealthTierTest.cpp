#include "game/run/WealthTier.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/run/GameManager.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

TEST(WealthTier, StepsAreTheLevelsMoneyPerStepAboveTheStartingMoney) {
    struct Case {
        std::int32_t money;
        std::int32_t threshold;
        float step;
        welthStatus tier;
    };
    const Case cases[] = {
        {10, 40, 2, welthStatus::Poor},         // the start: 26 % of 40
        {11, 40, 2, welthStatus::Poor},         // half a step
        {12, 40, 2, welthStatus::BelowNormal},  // one step
        {14, 40, 2, welthStatus::Normal},       // one star from here
        {19, 40, 2, welthStatus::Rich},
        {20, 40, 2, welthStatus::Business},  // two stars from here
        {22, 40, 2, welthStatus::Bling},
        {90, 40, 2, welthStatus::Bling},  // no tier above
        {3, 40, 2, welthStatus::Poor},    // below the start
        {-1, 40, 2, welthStatus::Poor},
        {130 + 14, 500, 3, welthStatus::Rich},  // start 130: the step does not scale with it
        {130 + 15, 500, 3, welthStatus::Business},
        {10 + 8, 40, 1.6f, welthStatus::Business},  // steps need not be whole money
        {10 + 7, 40, 1.6f, welthStatus::Rich},
        {13, 40, 0, welthStatus::BelewRich},  // a step of nothing counts as 1
        {13, 40, -4, welthStatus::BelewRich},
        {13, 40, std::numeric_limits<float>::quiet_NaN(), welthStatus::BelewRich},
        {9, 0, 2, welthStatus::Rich},  // no threshold: nothing to start from
        {9, -40, 2, welthStatus::Rich},
        {kMax, 1, 1, welthStatus::Bling},
        {kMin, kMax, 1, welthStatus::Poor},
        {kMax, kMax, 1e30f, welthStatus::Poor},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WealthTier::For(c.money, c.threshold, c.step), c.tier)
            << c.money << " of " << c.threshold << " in steps of " << c.step;
}

TEST(WealthTier, FollowsTheMoneyExceptWhileTheFinaleSpendsIt) {
    WealthTier::moneyPerStep = 2;
    GameManager::finalPatchRuning = false;
    WealthTier::Follow(20, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Business);

    GameManager::finalPatchRuning = true;
    WealthTier::Follow(10, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Business) << "the walk keeps the tier";

    GameManager::finalPatchRuning = false;
    WealthTier::Follow(10, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Poor);

    WealthTier::moneyPerStep = 5;  // a level of larger steps
    WealthTier::Follow(20, 40);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Normal);
    WealthTier::moneyPerStep = 2;
}

}  // namespace
