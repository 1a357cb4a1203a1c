/*
 * Evaluates keyframe curves at chosen times and compares them with values worked out by hand. Keys
 * are written as time, value, in tangent, out tangent, and may arrive unsorted. The last test also
 * counts log warnings, through a subscription that ends before the first fatal assertion.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/AnimationCurve.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Case {
    const char* name;
    AnimationCurve curve;
    float t;
    float want;
};

TEST(AnimationCurve, EvaluatesSegmentsAndClampsTheEnds) {
    // "ease quarter" is 3 * 0.0625 - 2 * 0.015625 = 0.15625. "three keys" falls between times 1
    // and 2 once sorted: 0.5 * 2 + 0.125 * 1 + 0.5 * 0 - 0.125 * -2 = 1.375. The infinite tangent
    // in "step" holds 1 until the next key.
    const Case cases[] = {
        {"linear mid", AnimationCurve::Linear(0, 0, 1, 1), 0.3f, 0.3f},
        {"linear scaled", AnimationCurve::Linear(0, 10, 2, 20), 1, 15},
        {"ease mid", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"before", AnimationCurve::Linear(0, 0, 1, 1), -1, 0},
        {"after", AnimationCurve::Linear(0, 0, 1, 1), 3, 1},
        {"nan", AnimationCurve::Linear(0, 2, 1, 3), std::numeric_limits<float>::quiet_NaN(), 2},
        {"empty", AnimationCurve(), 0.5f, 0},
        {"single", AnimationCurve({{0.5f, 7, 0, 0}}), 0.9f, 7},
        {"step", AnimationCurve({{0, 1, 0, kInf}, {1, 4, 0, 0}}), 0.99f, 1},
        {"three keys", AnimationCurve({{1, 2, 1, 1}, {0, 1, 1, 1}, {2, 0, -2, -2}}), 1.5f, 1.375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.want, 1e-5f);
    }
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Steep start, flat end: ahead of the straight line halfway.
    const AnimationCurve fast({{0, 0, 0, 2}, {1, 1, 0, 0}});
    // 0.125 * 2 from the start tangent plus 0.5 * 1 from the end value.
    EXPECT_NEAR(fast.Evaluate(0.5f), 0.75f, 1e-5f);
}

TEST(AnimationCurve, KeysStayInTimeOrderAndUnplaceableOnesAreLeftOut) {
    int warnings = 0;
    const int id =
        Log::Subscribe([&](const LogMessage& m) { warnings += m.type == LogType::Warning; });
    AnimationCurve c({{1, 1, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 5, 0, 0}});
    c.AddKey({0, 0, 0, 0});
    c.AddKey({kInf, 9, 0, 0});
    // The lambda holds a reference to a local, and a failed ASSERT below returns at once.
    Log::Unsubscribe(id);
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_EQ(c.Keys()[0].time, 0);
    // One for the NaN key in the constructor, one for the infinite key in AddKey.
    EXPECT_EQ(warnings, 2);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
