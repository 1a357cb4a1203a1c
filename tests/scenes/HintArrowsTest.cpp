// The arrows that point a new player on: beside home's PLAY until the first level is won, nudging
// toward it without ever reaching it; and under the level's hold-and-drag hint, bobbing, shown
// while the run waits for the thumb (a touch on the road starts it even while a video is offered).
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/presentation/motion/DownArrowEffect.h"
#include "game/presentation/motion/LeftArrowEffect.h"
#include "game/run/GameManager.h"
#include "game/run/PlayHint.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

engine::ui::RectTransform& RectOf(engine::Component& c) {
    return *c.GetComponent<engine::ui::RectTransform>();
}

TEST(HintArrows, BesidePlayUntilTheFirstWinNudgingTowardItButNeverOnIt) {
    driver_test::Session fresh;
    ASSERT_EQ(fresh.Run("pref set CCPA int 1\nscene HomeScreen\nframes 2\n"), 0);
    auto* nudge = fresh.Engine().FindObjectOfType<LeftArrowEffect>();
    ASSERT_NE(nudge, nullptr);
    float nearest = 1e9f, farthest = -1e9f;
    for (int frame = 0; frame < 120; ++frame) {
        ASSERT_EQ(fresh.Run("frames 1\n"), 0);
        const auto& r = RectOf(*nudge);
        const float leftEdge = r.anchoredPosition.x - r.sizeDelta.x / 2;
        nearest = std::min(nearest, leftEdge);
        farthest = std::max(farthest, leftEdge);
    }
    EXPECT_GT(farthest - nearest, 10) << "it moves";
    EXPECT_GT(nearest, 640.0f / 2) << "clear of PLAY's right end";

    driver_test::Session won;
    ASSERT_EQ(won.Run("pref set CCPA int 1\npref set Level int 1\nscene HomeScreen\nframes 2\n"),
              0);
    EXPECT_EQ(won.Engine().FindObjectOfType<LeftArrowEffect>(true), nullptr);
}

TEST(HintArrows, UnderTheHintOnlyWhileTheRunWaitsForTheThumb) {
    driver_test::Session session;
    // As a run starts with a video ready: the first run asks for it and is lost to the wall.
    ASSERT_EQ(session.Run("ads primary rewarded ready\npref set SelectedLevel int 3\nscene Game\n"
                          "autopilot straight\nseconds 10\nautopilot off\ntap ReplayButton\n"
                          "frames 2\nexpect shown \"BONUS START\"\n"),
              0);
    auto* bob = session.Engine().FindObjectOfType<DownArrowEffect>(true);
    ASSERT_NE(bob, nullptr);
    EXPECT_TRUE(bob->Object().ActiveInHierarchy()) << "the road starts the run beside the offer";
    const float start = RectOf(*bob).anchoredPosition.y;
    ASSERT_EQ(session.Run("seconds 0.25\n"), 0);
    EXPECT_LT(RectOf(*bob).anchoredPosition.y, start - 10) << "bobbing down";

    ASSERT_EQ(session.Run("pointer down 0.5 0.85\nframes 2\n"), 0);
    EXPECT_FALSE(bob->Object().ActiveInHierarchy()) << "gone with the hint at the first press";
    EXPECT_TRUE(GameManager::isControllerOn) << "that press let the run go";
}

}  // namespace
