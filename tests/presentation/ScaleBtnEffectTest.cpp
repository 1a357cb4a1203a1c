// The attention pulse: its timing and extent with the default values, and the scale it puts back.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "game/presentation/motion/ScaleBtnEffect.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::Vec3;

class ScaleBtnEffectTest : public engine::test::EngineFixture {
  protected:
    Vec3 Scale() const { return button->GetTransform().LocalScale(); }
    engine::GameObject* button = nullptr;
};

void ExpectScale(Vec3 got, Vec3 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4);
    EXPECT_NEAR(got.y, want.y, 1e-4);
    EXPECT_NEAR(got.z, want.z, 1e-4);
}

TEST_F(ScaleBtnEffectTest, PulsesUpByATenthEveryHalfSecondAfterItsDelayAndRestoresOnDestroy) {
    button = &Object("Button");
    button->AddComponent<ScaleBtnEffect>();
    Frames(1);  // the first frame starts the pulse; its own frame counts no time
    ExpectScale(Scale(), {1, 1, 1});
    Frames(12);  // 0.2 s: the delay has just run out
    ExpectScale(Scale(), {1, 1, 1});
    Frames(30);  // the first pass, half a second
    ExpectScale(Scale(), {1.1f, 1.1f, 0});
    Frames(30);  // and back: ping-pong
    ExpectScale(Scale(), {1, 1, 1});
    Frames(15);
    ExpectScale(Scale(), {1.05f, 1.05f, 0.5f});
    EXPECT_EQ(engine.Tweens().Count(), 1u);

    engine.Destroy(*button->GetComponent<ScaleBtnEffect>());
    Frames(1);
    ExpectScale(Scale(), {1, 1, 1});
    EXPECT_EQ(engine.Tweens().Count(), 0u) << "the pulse is cancelled with its component";
}

TEST_F(ScaleBtnEffectTest, PulsesFromTheObjectsOwnScaleWithTheChosenLoop) {
    button = &Object("Badge");
    button->GetTransform().SetLocalScale({2, 3, 1});
    auto& pulse = button->AddComponent<ScaleBtnEffect>();
    pulse.loop_Type = engine::LoopMode::Restart;
    pulse.delay = 0;
    Frames(31);
    ExpectScale(Scale(), {2.1f, 3.1f, 0});
    Frames(1);  // a restart jumps back to the start
    EXPECT_LT(Scale().x, 2.01f);
}

}  // namespace
