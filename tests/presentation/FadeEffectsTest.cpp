// The fade family: per-frame alpha steps and their limits, the glow, the button's interactable
// switch, the captured colours, the completion callbacks and the one-shot flash.
#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/fades/FadeEffectForSelfPlusChild.h"
#include "game/presentation/fades/FadeOutFadeInEffect.h"
#include "game/presentation/fades/FadeOutFadeInTextEffect.h"
#include "game/presentation/fades/ImageSingleFadeInOutEffect.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::Color;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::FloatNear;

class FadeTest : public engine::test::EngineFixture {
  protected:
    // A panel with an image and a button on it and a labelled child; inactive until Show().
    GameObject& Panel() {
        GameObject& panel = Object("Panel");
        panel.SetActive(false);
        image = &panel.AddComponent<engine::ui::Image>();
        image->color = {0.2f, 0.4f, 0.6f, 1};
        button = &panel.AddComponent<engine::ui::Button>();
        GameObject& label = Object("Label", &panel);
        text = &label.AddComponent<engine::ui::Text>();
        text->color = {1, 0, 0, 1};
        return panel;
    }
    // Frames until the predicate holds, at most `limit`; the count taken.
    template <class P>
    int FramesUntil(P done, int limit = 2000) {
        int n = 0;
        while (!done() && n < limit) {
            Frames();
            ++n;
        }
        return n;
    }

    engine::ui::Image* image = nullptr;
    engine::ui::Button* button = nullptr;
    engine::ui::Text* text = nullptr;
};

TEST_F(FadeTest, FirstColorUpEndsAtOnceAndGlowHoldsASecondThenFalls) {
    GameObject& panel = Panel();
    auto& fade = panel.AddComponent<FadeEffectForSelfPlusChild>();
    fade.continueGlowing = true;
    panel.SetActive(true);
    button->interactable = false;

    fade.ColorUp();  // alpha starts at 1, above the 0.9 top
    EXPECT_FALSE(fade.isCorotineRunning);
    EXPECT_TRUE(button->interactable);
    // The glow holds the top for one second, then falls by one step a frame from the 60th.
    Frames(59);
    EXPECT_FLOAT_EQ(fade.CurrentAlpha(), 1);
    Frames(1);
    EXPECT_NEAR(fade.CurrentAlpha(), 0.995f, 1e-6);
    // With blendColor off the effect colour is opaque white, on the child's text as well.
    EXPECT_EQ(image->color, (Color{1, 1, 1, fade.CurrentAlpha()}));
    EXPECT_EQ(text->color, (Color{1, 1, 1, fade.CurrentAlpha()}));
    // The fall ends at or just below 0, then the glow rises again without a pause at the bottom.
    const int fall = FramesUntil([&] { return fade.CurrentAlpha() <= 0; });
    EXPECT_NEAR(fall, 199, 1);
    const float bottom = fade.CurrentAlpha();
    Frames(1);
    EXPECT_GT(fade.CurrentAlpha(), bottom);
}

TEST_F(FadeTest, FadeOutLeavesTheButtonOffAndColorUpDuringAFadeInDoesNothing) {
    GameObject& panel = Panel();
    auto& fade = panel.AddComponent<FadeEffectForSelfPlusChild>();
    fade.IncreseSpeed = 0.1f;
    panel.SetActive(true);

    fade.ColorDown();
    EXPECT_TRUE(fade.isCorotineRunning);
    EXPECT_FALSE(button->interactable);
    FramesUntil([&] { return !fade.isCorotineRunning; });
    EXPECT_LE(fade.CurrentAlpha(), 0);
    EXPECT_GT(fade.CurrentAlpha(), -0.1f - 1e-6f);
    EXPECT_FALSE(button->interactable);

    // A fade-in stops one step past the top and only then gives the button back; asking again
    // while it rises changes nothing.
    fade.ColorUp();
    Frames(4);
    fade.ColorUp();
    const int rise = FramesUntil([&] { return !fade.isCorotineRunning; });
    EXPECT_EQ(rise + 4, 10);
    EXPECT_THAT(fade.CurrentAlpha(), FloatNear(1.0f, 1e-5f));
    EXPECT_TRUE(button->interactable);
}

// Each member of the family through one shape: its requests, the alpha it shows, its guard.
struct FadeUnderTest {
    const char* name;
    std::function<void()> up, down;
    std::function<float()> alpha;
    std::function<bool()> running;
    bool ownsButton;  // the button is on its object (the text member sits on the label)
};

// Three members on the test panel, each with a step of 0.1 and the button on the panel.
std::vector<FadeUnderTest> Members(GameObject& panel, engine::ui::Image& image,
                                   engine::ui::Text& text) {
    auto& self = panel.AddComponent<FadeEffectForSelfPlusChild>();
    self.IncreseSpeed = 0.1f;
    auto& single = panel.AddComponent<FadeOutFadeInEffect>();
    single.IncreseSpeed = 0.1f;
    auto& label = text.Object().AddComponent<FadeOutFadeInTextEffect>();
    label.IncreseSpeed = 0.1f;
    return {
        {"FadeEffectForSelfPlusChild", [&] { self.ColorUp(); }, [&] { self.ColorDown(); },
         [&] { return self.CurrentAlpha(); }, [&] { return self.isCorotineRunning; }, true},
        {"FadeOutFadeInEffect", [&] { single.ColorUp(); }, [&] { single.ColorDown(); },
         [&] { return image.color.a; }, [&] { return single.isCorotineRunning; }, true},
        {"FadeOutFadeInTextEffect", [&] { label.ColorUp(); }, [&] { label.ColorDown(); },
         [&] { return text.color.a; }, [&] { return label.isCorotineRunning; }, false},
    };
}

// Asking for the other way while a fade runs used to set two ramps against each other: the alpha
// froze and the component refused every later fade. Now the new request takes over from the
// alpha shown, and the button comes back with the next fade-in.
TEST_F(FadeTest, TheOtherWayAskedMidFadeTakesOverAndTheButtonComesBack) {
    for (std::size_t m = 0; m < 3; ++m) {
        GameObject& panel = Panel();
        image->color.a = 0.5f;  // a partial alpha to start from
        text->color.a = 0.5f;
        panel.SetActive(true);
        FadeUnderTest f = Members(panel, *image, *text)[m];
        SCOPED_TRACE(f.name);

        f.up();
        Frames(2);
        const float risen = f.alpha();
        f.down();  // mid-rise
        Frames(1);
        EXPECT_LT(f.alpha(), risen) << "the fall has taken over";
        EXPECT_LT(FramesUntil([&] { return !f.running(); }, 100), 100) << "frozen";
        EXPECT_LE(f.alpha(), 0);

        f.up();
        Frames(3);
        f.down();  // mid-rise again, then back up mid-fall
        Frames(2);
        const float fallen = f.alpha();
        button->interactable = false;
        f.up();
        Frames(1);
        EXPECT_GT(f.alpha(), fallen) << "the rise has taken over";
        EXPECT_LT(FramesUntil([&] { return !f.running(); }, 100), 100) << "frozen";
        EXPECT_GT(f.alpha(), 0.9f);
        EXPECT_EQ(button->interactable, f.ownsButton);
        panel.SetActive(false);
    }
}

// A fade cut off by a disable used to keep the component's running flag: after the next enable
// no fade-in was accepted, and its button stayed off for good.
TEST_F(FadeTest, ADisableMidFadeLeavesNothingRunningAndTheNextFadeInGivesTheButtonBack) {
    for (std::size_t m = 0; m < 3; ++m) {
        GameObject& panel = Panel();
        panel.SetActive(true);
        FadeUnderTest f = Members(panel, *image, *text)[m];
        SCOPED_TRACE(f.name);
        f.down();
        Frames(3);
        EXPECT_TRUE(f.running());
        panel.SetActive(false);
        EXPECT_FALSE(f.running());
        panel.SetActive(true);
        button->interactable = false;
        f.up();
        EXPECT_LT(FramesUntil([&] { return !f.running(); }, 100), 100);
        EXPECT_EQ(button->interactable, f.ownsButton);
        panel.SetActive(false);
    }
}

TEST_F(FadeTest, ColorUpOnAHiddenObjectLooksAgainTwoSecondsLater) {
    for (bool shownByThen : {true, false}) {
        GameObject& panel = Panel();
        auto& fade = panel.AddComponent<FadeEffectForSelfPlusChild>();
        fade.IncreseSpeed = 0.5f;
        panel.SetActive(true);
        fade.ColorDown();
        Frames(5);
        panel.SetActive(false);

        fade.ColorUp();
        Frames(60);
        if (shownByThen) panel.SetActive(true);
        Frames(59);
        EXPECT_FALSE(fade.isCorotineRunning) << shownByThen;
        Frames(1);  // 2 seconds after the call
        EXPECT_EQ(fade.isCorotineRunning, shownByThen);
    }
}

TEST_F(FadeTest, MakeColorDefultPutsBackTheCapturedColoursAndAllowsANewFade) {
    GameObject& panel = Panel();
    auto& fade = panel.AddComponent<FadeEffectForSelfPlusChild>();
    fade.IncreseSpeed = 0.1f;
    panel.SetActive(true);
    fade.ColorDown();
    Frames(5);
    fade.MakeColorDefult();
    EXPECT_EQ(image->color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
    fade.ColorUp();  // the stopped fade-out does not block it
    EXPECT_TRUE(fade.isCorotineRunning);
}

TEST_F(FadeTest, ColorDownDuringAGlowStopsTheGlow) {
    GameObject& panel = Panel();
    auto& fade = panel.AddComponent<FadeEffectForSelfPlusChild>();
    fade.continueGlowing = true;
    fade.IncreseSpeed = 0.25f;
    panel.SetActive(true);
    fade.ColorUp();
    Frames(70);  // the glow is falling
    fade.ColorDown();
    FramesUntil([&] { return !fade.isCorotineRunning; });
    const float end = fade.CurrentAlpha();
    Frames(200);
    EXPECT_EQ(fade.CurrentAlpha(), end);  // nothing rises again
}

TEST_F(FadeTest, SingleImageFadeKeepsItsColourAndReportsUpThenDown) {
    GameObject& panel = Panel();
    image->color.a = 0;
    auto& fade = panel.AddComponent<FadeOutFadeInEffect>();
    fade.IncreseSpeed = 0.1f;
    fade.isAutoFadeOut = true;
    fade.isSIsAudtoFadeInFadeOut = true;
    std::vector<std::string> calls;
    fade.CallOnColorUpComplete = [&] { calls.push_back("up"); };
    fade.CallOnColorDownComplete = [&] { calls.push_back("down"); };
    panel.SetActive(true);
    Frames(3);
    // blendColor off: the image's own colour, with the new alpha.
    EXPECT_THAT(image->color.r, FloatNear(0.2f, 1e-6f));
    EXPECT_THAT(image->color.a, FloatNear(0.4f, 1e-5f));
    Frames(40);
    EXPECT_THAT(calls, ElementsAre("up", "down"));
    EXPECT_LE(image->color.a, 0);

    // Hidden with the automatic start: transparent, so the next enable fades in from nothing.
    panel.SetActive(false);
    EXPECT_EQ(image->color.a, 0);
    panel.SetActive(true);  // the first step is shown at once
    EXPECT_THAT(image->color.a, FloatNear(0.1f, 1e-6f));
}

TEST_F(FadeTest, TextFadeKeepsTheLabelColourAndHoldsTheGlowASecond) {
    GameObject& panel = Panel();
    GameObject& label = *text->Object().Parent()->FindChild("Label");
    text->color = {1, 0, 0, 0.85f};
    auto& fade = label.AddComponent<FadeOutFadeInTextEffect>();
    fade.isAudtoFadeInFadeOut = true;
    fade.continueGlowing = true;
    fade.IncreseSpeed = 0.1f;
    panel.SetActive(true);  // first step at once: 0.95, above the fixed 0.9 top
    EXPECT_THAT(text->color.a, FloatNear(0.95f, 1e-6f));
    EXPECT_EQ(text->color.r, 1);
    Frames(60);
    EXPECT_THAT(text->color.a, FloatNear(0.95f, 1e-6f));  // held for a second
    Frames(1);
    EXPECT_THAT(text->color.a, FloatNear(0.85f, 1e-6f));

    panel.SetActive(false);
    EXPECT_EQ(text->color, (Color{1, 0, 0, 0}));
}

TEST_F(FadeTest, FlashRisesAndFallsOverAboutNinetyFramesEachThenHidesAndReplays) {
    GameObject& flash = Object("Flash");
    flash.SetActive(false);
    auto& img = flash.AddComponent<engine::ui::Image>();
    img.color = {1, 1, 0, 1};
    flash.AddComponent<ImageSingleFadeInOutEffect>();
    for (int round = 0; round < 2; ++round) {
        flash.SetActive(true);
        EXPECT_THAT(img.color.a, FloatNear(0.01f, 1e-6f)) << round;  // from transparent
        const int frames = FramesUntil([&] { return !flash.ActiveSelf(); });
        EXPECT_NEAR(frames, 180, 2) << round;
        EXPECT_EQ(img.color.r, 1);
        EXPECT_LE(img.color.a, 0.0100001f);
    }
}

}  // namespace
