// The motion effects: each tween's start, end, timing and loop as the player sees it, the press
// feedback's pointer entries, and the two helpers that move no object (ButtonInvoker, SliderValue).
#include <gmock/gmock.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/presentation/controls/ButtonInvoker.h"
#include "game/presentation/controls/SliderValue.h"
#include "game/presentation/motion/ArrowEffect.h"
#include "game/presentation/motion/CoustomScaleEffect.h"
#include "game/presentation/motion/DownArrowEffect.h"
#include "game/presentation/motion/LeftArrowEffect.h"
#include "game/presentation/motion/MoveEffect.h"
#include "game/presentation/motion/PressEffect.h"
#include "game/presentation/motion/ScaleEffect.h"
#include "game/presentation/motion/WhipeEffect.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using engine::ui::PointerEventType;
using ::testing::ElementsAre;
using ::testing::FloatNear;

// Gives each test a fresh engine and helpers to build an element, pass game time and read a scale.
// Component fields are set after AddComponent but before the first frame, because that frame
// starts the effect.
class MotionTest : public engine::test::EngineFixture {
  protected:
    // Points `rect` at the newest element, so a test with several elements must finish its checks
    // on one before it makes the next.
    GameObject& Element(const char* name = "Element") {
        GameObject& o = Object(name);
        rect = &o.AddComponent<engine::ui::RectTransform>();
        return o;
    }
    // Frames for `seconds` of game time at 60 Hz.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    static Vec3 ScaleOf(const GameObject& o) { return o.GetTransform().LocalScale(); }

    engine::ui::RectTransform* rect = nullptr;
};

// Compares each axis on its own, with a tolerance that absorbs the float error of summed frame
// times.
MATCHER_P(NearVec, v, "") {
    return std::abs(arg.x - v.x) < 1e-3f && std::abs(arg.y - v.y) < 1e-3f &&
           std::abs(arg.z - v.z) < 1e-3f;
}

TEST_F(MotionTest, ScaleEffectWaitsItsDelayThenRestartsWhenTheLoopIsUnset) {
    GameObject& o = Element();
    auto& fx = o.AddComponent<ScaleEffect>();
    fx.coordinates = {2, 3};  // time 1, delay 1, linear, loop unset: restart
    Frames(1);                // the first frame starts it
    Seconds(1);
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1, 1, 1}));
    Seconds(0.5);
    // z falls from 1 to 0 because the coordinates give only x and y.
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1.5f, 2, 0.5f}));  // halfway to (2, 3, 0)
    Seconds(0.5);
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{2, 3, 0}));
    Seconds(0.25);  // back at the start and on again
    // A quarter into the second pass: x is 1 + 0.25 x (2 - 1) = 1.25. A ping-pong loop would show
    // 1.75 here.
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1.25f, 1.5f, 0.75f}));
}

TEST_F(MotionTest, MoveEffectMovesOnlyTheAxesItsSwitchesName) {
    struct Case {
        bool x, y;
        Vec2 end;
    };
    for (const Case& c : {Case{true, true, {100, 200}}, Case{true, false, {100, 0}},
                          Case{false, true, {0, 200}}, Case{false, false, {0, 0}}}) {
        GameObject& o = Element();
        auto& fx = o.AddComponent<MoveEffect>();
        fx.moveOnx = c.x;
        fx.moveOnY = c.y;
        fx.coordinates = {100, 200};
        // A single pass leaves the element at its end, where the check below can read it.
        fx.loopType = engine::LoopMode::Once;
        Frames(1);
        // With both switches off no tween may be started at all, not merely one that goes nowhere.
        EXPECT_EQ(engine.Tweens().IsTweening(o), c.x || c.y);
        Seconds(2.1);
        // An exact comparison: the move has to land on its end value, and an axis that is switched
        // off has to stay at 0.
        EXPECT_EQ(rect->anchoredPosition, c.end) << c.x << c.y;
        engine.Destroy(o);
        Frames(1);
    }
}

TEST_F(MotionTest, PressEffectShrinksOnPressAndSpringsBackOnLeaveAndRelease) {
    GameObject& o = Element();
    auto& fx = o.AddComponent<PressEffect>();
    fx.minScale = {0.8f, 0.8f};
    fx.maxScale = {1, 1};
    Frames(1);
    // The test added no listener, so finding one shows that the effect brought its own on the
    // first frame.
    auto* listener = o.GetComponent<engine::ui::PointerEventListener>();
    ASSERT_NE(listener, nullptr);
    std::vector<PointerEventType> kinds;
    for (const auto& e : listener->entries) kinds.push_back(e.type);
    EXPECT_THAT(kinds, ElementsAre(PointerEventType::Pressed, PointerEventType::Leaves,
                                   PointerEventType::Released));

    listener->Fire(PointerEventType::Pressed);
    Seconds(0.35);
    // z is 0 at both ends of the press, since minScale and maxScale hold only x and y.
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{0.8f, 0.8f, 0}));
    listener->Fire(PointerEventType::Leaves);  // the finger slides off
    Seconds(0.35);
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1, 1, 0}));
    listener->Fire(PointerEventType::Pressed);
    Seconds(0.1);
    // Released 0.1 s after the press, against the 0.35 s given to the shrink above; the scale must
    // still settle at maxScale.
    listener->Fire(PointerEventType::Released);
    Seconds(0.35);
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1, 1, 0}));
}

TEST_F(MotionTest, PressEffectLeavesAnObjectWithItsOwnPointerListenerAlone) {
    GameObject& o = Element();
    // The object's own listener is there before the effect starts, which is the condition under
    // which the effect stays out.
    auto& own = o.AddComponent<engine::ui::PointerEventListener>();
    auto& fx = o.AddComponent<PressEffect>();
    fx.minScale = {0.5f, 0.5f};
    Frames(1);
    own.Fire(PointerEventType::Pressed);
    Seconds(0.5);
    // z still being 1 shows that no scale tween ran, as the press and release tweens both take z
    // to 0.
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1, 1, 1}));
    EXPECT_TRUE(own.entries.empty());
}

TEST_F(MotionTest, CoustomScaleEffectGrowsItsTargetFromNothingEachTimeItIsShown) {
    GameObject& panel = Element("Panel");
    // Hidden before the effect is added, so the first showing happens in the loop, with all fields
    // set.
    panel.SetActive(false);
    auto& fx = panel.AddComponent<CoustomScaleEffect>();
    fx.isScaleUpAndDownOnToggle = true;
    fx.maxScaleUp = {1, 1, 1};
    fx.minScaleDown = {0, 0, 0};
    // The second round shows that the growth belongs to every showing and not just to the first.
    for (int round = 0; round < 2; ++round) {
        panel.SetActive(true);
        // No frame has run since the panel was shown: the scale has to drop to the minimum within
        // SetActive itself, or the panel would flash at its old size.
        EXPECT_THAT(ScaleOf(panel), NearVec(Vec3{0, 0, 0}));
        Seconds(0.75);
        // Half the size after 0.75 s and the full size after 1.5 s, so the growth is linear.
        EXPECT_THAT(ScaleOf(panel), NearVec(Vec3{0.5f, 0.5f, 0.5f}));
        Seconds(0.75);
        EXPECT_THAT(ScaleOf(panel), NearVec(Vec3{1, 1, 1}));
        panel.SetActive(false);  // the shrink runs on the hidden panel
        Seconds(0.5);
        EXPECT_THAT(ScaleOf(panel), NearVec(Vec3{0, 0, 0}));
    }
}

TEST_F(MotionTest, DownArrowBobsOnlyOnItsOwnTermsAndResumesWhereItPaused) {
    GameObject& auto_ = Element("Auto");
    auto& fx = auto_.AddComponent<DownArrowEffect>();
    fx.autoPlayEffect = true;
    fx.yPosition = -50;
    fx.PauseTween();  // nothing started yet: harmless
    Frames(1);
    // A second tween would show up as a changed id or as a count of 2, so both are checked after
    // the extra PlayEffect.
    const engine::TweenId first = fx.TweenIdForTest();
    fx.PlayEffect();  // ignored with autoPlayEffect
    EXPECT_EQ(fx.TweenIdForTest(), first);
    EXPECT_EQ(engine.Tweens().Count(), 1u);

    Seconds(0.25);
    // Half of -50 after 0.25 s, so one pass takes 0.5 s.
    EXPECT_THAT(rect->anchoredPosition.y, FloatNear(-25, 0.01f));
    fx.PauseTween();
    Seconds(1);
    EXPECT_THAT(rect->anchoredPosition.y, FloatNear(-25, 0.01f));
    fx.ResumeTween();
    Seconds(0.25);
    EXPECT_THAT(rect->anchoredPosition.y, FloatNear(-50, 0.01f));
    Seconds(0.25);  // ping-pong: on the way back
    EXPECT_THAT(rect->anchoredPosition.y, FloatNear(-25, 0.01f));

    // From here on `rect` belongs to this second arrow, so the checks on the first one had to come
    // before.
    GameObject& manual = Element("Manual");
    auto& byCall = manual.AddComponent<DownArrowEffect>();
    byCall.yPosition = 40;
    Frames(1);
    // autoPlayEffect is left unset here, so the first frame starts nothing and the arrow waits for
    // PlayEffect.
    EXPECT_FALSE(engine.Tweens().IsTweening(manual));
    byCall.PlayEffect();
    EXPECT_TRUE(engine.Tweens().IsTweening(manual));
}

TEST_F(MotionTest, LeftArrowStartsItsSineSwingAfterTheDelay) {
    GameObject& o = Element();
    o.AddComponent<LeftArrowEffect>().Xpos = 30;
    Frames(1);
    Seconds(0.2);
    // Together with the check at 0.3 s this places the end of the delay between 0.2 and 0.3 s.
    EXPECT_FALSE(engine.Tweens().IsTweening(o));
    Seconds(0.1);
    EXPECT_TRUE(engine.Tweens().IsTweening(o));
    Seconds(0.5);
    // The tolerance is wide because the checks above pin the start of the swing only to within 0.1
    // s.
    EXPECT_THAT(rect->anchoredPosition.x, FloatNear(30, 1.5f));
}

TEST_F(MotionTest, ArrowPulsesToItsWorldHeightAndBack) {
    GameObject& o = Object("Arrow");
    // The height of 2 is the y scale the pulse has to reach; x stays at 1 and z goes to 0 on the
    // way out.
    o.GetTransform().SetPosition({0, 2, 0});
    o.AddComponent<ArrowEffect>();
    Frames(1);
    Seconds(0.4);
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1, 2, 0}));
    Seconds(0.4);
    EXPECT_THAT(ScaleOf(o), NearVec(Vec3{1, 1, 1}));
}

TEST_F(MotionTest, WhipeWaitsTwoSecondsThenSweepsJumpsBackAndSweepsAgain) {
    GameObject& o = Element();
    rect->anchoredPosition = {-300, 10};
    // The end's y of 99 must be ignored: the sweep moves x alone, and the last check expects y to
    // be 10 still.
    o.AddComponent<WhipeEffect>().endPos = {300, 99};
    Frames(1);
    Seconds(2);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -300);
    Seconds(0.5);
    // Halfway from -300 to 300 after half a second, so a sweep lasts one second.
    EXPECT_THAT(rect->anchoredPosition.x, FloatNear(0, 0.5f));
    Seconds(0.5);
    EXPECT_THAT(rect->anchoredPosition.x, FloatNear(300, 0.5f));
    Seconds(0.25);
    // A quarter into the second sweep: -300 + 600 x 0.25 = -150. Another two-second wait would
    // leave it at -300, and a ping-pong would have it at 150.
    EXPECT_THAT(rect->anchoredPosition.x, FloatNear(-150, 0.5f));
    EXPECT_EQ(rect->anchoredPosition.y, 10);
}

TEST_F(MotionTest, ButtonInvokerPressesEverySetButtonAndKeepsTheScenesListeners) {
    std::vector<std::string> pressed;
    auto makeButton = [&](const char* name) -> engine::ui::Button& {
        auto& b = Object(name).AddComponent<engine::ui::Button>();
        // The name is captured by value because it is a parameter that ends with this call, while
        // `pressed` outlives the clicks.
        b.AddListener(engine::Callback<>::Lambda([&pressed, name] { pressed.push_back(name); }));
        return b;
    };
    auto& a = makeButton("A");
    auto& b = makeButton("B");
    GameObject& holder = Object("Invoker");
    // Kept inactive until the listeners and the button list are in place, so the invoker wakes up
    // with everything set.
    holder.SetActive(false);
    auto& own = holder.AddComponent<engine::ui::Button>();
    own.BindInScene(engine::Callback<>::Lambda([&] { pressed.push_back("scene"); }));
    own.AddListener(engine::Callback<>::Lambda([&] { pressed.push_back("code"); }));
    auto& invoker = holder.AddComponent<ButtonInvoker>();
    // The empty slot in the middle must be skipped without stopping the press of B.
    invoker._buttons = {a, nullptr, b};
    holder.SetActive(true);

    own.Click();
    // "code" is absent: the invoker drops the listener added at run time, keeps the one bound in
    // the scene, and that one runs before the buttons.
    EXPECT_THAT(pressed, ElementsAre("scene", "A", "B"));
}

TEST_F(MotionTest, SliderValueKeepsTheSliderInsideItsRangeInTheSameFrame) {
    auto& slider = Object("Slider").AddComponent<engine::ui::Slider>();
    std::vector<float> changes;
    slider.onValueChanged.Register(
        engine::Callback<float>::Lambda([&](float v) { changes.push_back(v); }));
    auto& clamp = Object("Clamp").AddComponent<SliderValue>();
    clamp.bar = slider;
    clamp.minvalue = 0.2f;
    clamp.maxvalue = 0.8f;
    for (float dragged : {1.0f, 0.0f, 0.5f}) {
        slider.SetValue(dragged);
        // One frame after each change is enough for the clamp to pull the value back into the
        // range.
        Frames(1);
    }
    EXPECT_EQ(slider.Value(), 0.5f);
    // Each value out of range is reported twice, first as dragged and then as clamped (1 then 0.8,
    // 0 then 0.2). 0.5 lies inside the range and is reported once, so the clamp does not write a
    // value that needs no change.
    EXPECT_THAT(changes, ElementsAre(1.0f, 0.8f, 0.0f, 0.2f, 0.5f));
}

}  // namespace
