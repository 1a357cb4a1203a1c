/*
 * Samples colour gradients and compares all four channels with expected colours. Colour keys and
 * alpha keys are separate lists with their own times, so one lookup can blend colour between one
 * pair of keys and alpha between another. The cases cover blending, the fixed mode, absent keys
 * and times that are rounded differently from the keys.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Gradient.h"

namespace engine {
namespace {

void ExpectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-6f);
    EXPECT_NEAR(got.g, want.g, 1e-6f);
    EXPECT_NEAR(got.b, want.b, 1e-6f);
    EXPECT_NEAR(got.a, want.a, 1e-6f);
}

// Red to blue, opaque to half transparent at 0.8; keys given out of order.
Gradient RedToBlue(GradientMode mode = GradientMode::Blend) {
    return Gradient({{{0, 0, 1, 1}, 1}, {{1, 0, 0, 1}, 0}}, {{0.5f, 0.8f}, {1, 0}}, mode);
}

TEST(Gradient, BlendsBetweenKeysAndHoldsTheEnds) {
    // At 0.25 the alpha is 1 - 0.5 * 0.3125 = 0.84375. From 0.8 on it stays 0.5 while the colour
    // still moves towards blue. NaN gives the first keys.
    const Gradient g = RedToBlue();
    struct Case {
        float t;
        Color want;
    } cases[] = {
        {0, {1, 0, 0, 1}},
        {0.25f, {0.75f, 0, 0.25f, 1 - 0.5f * 0.25f / 0.8f}},
        {0.8f, {0.2f, 0, 0.8f, 0.5f}},
        {1, {0, 0, 1, 0.5f}},
        {-2, {1, 0, 0, 1}},
        {5, {0, 0, 1, 0.5f}},
        {std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectColor(g.Evaluate(c.t), c.want);
    }
}

TEST(Gradient, FixedModeTakesTheNextKey) {
    const Gradient g = RedToBlue(GradientMode::Fixed);
    ExpectColor(g.Evaluate(0), {1, 0, 0, 1});
    // The next colour key after 0.3 is blue at 1 and the next alpha key is 0.5 at 0.8; each list
    // is searched by itself.
    ExpectColor(g.Evaluate(0.3f), {0, 0, 1, 0.5f});
}

TEST(Gradient, MissingKeysGiveWhiteAndOpaque) {
    ExpectColor(Gradient().Evaluate(0.4f), Color::White());
    // The colour's own alpha of 0 is ignored: with no alpha keys the result is opaque.
    const Gradient oneColour({{{0.2f, 0.4f, 0.6f, 0}, 0.7f}}, {});
    ExpectColor(oneColour.Evaluate(0.1f), {0.2f, 0.4f, 0.6f, 1});
    ExpectColor(oneColour.Evaluate(0.9f), {0.2f, 0.4f, 0.6f, 1});
}

TEST(Gradient, StripesAtEqualStepsHitEveryKey) {
    // Seven keys at i / 7, read back at (1 / 7) * (i + 1) in single precision.
    std::vector<GradientColorKey> keys;
    for (int i = 1; i <= 7; ++i)
        keys.push_back({{static_cast<float>(i) / 10, 0, 0, 1}, static_cast<float>(i) / 7});
    const Gradient g(keys, {});
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(g.Evaluate((1.0f / 7) * static_cast<float>(i + 1)).r,
                    static_cast<float>(i + 1) / 10, 1e-5f);
}

}  // namespace
}  // namespace engine
