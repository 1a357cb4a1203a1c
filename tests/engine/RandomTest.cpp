// The shared random generator: integer and float ranges, empty ranges, seeding and scripting.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/Random.h"

namespace engine {
namespace {

// Draws through the shared Random::Range calls and checks their bounds, their repeatability and
// the record they leave. Generator, script and record outlive a single test, so the fixture clears
// the script and reseeds before each test and clears the script again afterwards; otherwise a
// leftover scripted value would turn up in a later test's draws. The parameterized suites inherit
// this fixture, so their many random draws repeat exactly from run to run.
class RandomTest : public ::testing::Test {
  protected:
    RandomTest() {
        Random::ClearScript();
        Random::Seed(12345);
    }
    ~RandomTest() override { Random::ClearScript(); }
};

struct IntRange {
    int a, b;
};

class IntRangeTest : public RandomTest, public ::testing::WithParamInterface<IntRange> {};

TEST_P(IntRangeTest, IncludesTheLowerBoundAndExcludesTheUpper) {
    const auto [a, b] = GetParam();
    std::set<int> seen;
    // Enough draws for the widest case: with 100 equally likely values, one given value is missed
    // with chance 0.99^2000, about 2 in a billion.
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(a, b);
        ASSERT_GE(v, a);
        ASSERT_LT(v, b);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(b - a)) << "every value is drawn";
}

INSTANTIATE_TEST_SUITE_P(Cases, IntRangeTest,
                         ::testing::Values(IntRange{5, 15}, IntRange{0, 2}, IntRange{-3, 3},
                                           IntRange{0, 100}, IntRange{7, 8}));

TEST_F(RandomTest, AnEmptyIntegerRangeGivesTheLowerBound) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // Reversed bounds count as empty too: the result is the first argument, not some value between
    // 3 and 7.
    EXPECT_EQ(Random::Range(7, 3), 7);
}

TEST_F(RandomTest, TheWidestIntegerRangeStaysInside) {
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, too large for an int. The lower bound needs no check, since
        // no int is below INT_MIN.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

struct FloatRange {
    float a, b;
};

class FloatRangeTest : public RandomTest, public ::testing::WithParamInterface<FloatRange> {};

TEST_P(FloatRangeTest, StaysWithinBothEnds) {
    const auto [a, b] = GetParam();
    // The ends may come reversed, as in {10, 1}, so they are sorted before the check.
    const float lo = std::min(a, b), hi = std::max(a, b);
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(a, b);
        ASSERT_GE(v, lo);
        ASSERT_LE(v, hi);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatRangeTest,
                         ::testing::Values(FloatRange{1, 10}, FloatRange{0, 1},
                                           FloatRange{0.1f, 0.3f}, FloatRange{-1e-3f, 1e7f},
                                           FloatRange{-2.3422f, -0.9638f}, FloatRange{10, 1},
                                           FloatRange{2, 2}));

TEST_F(RandomTest, TheSameSeedGivesTheSameStream) {
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(0.0f, 1.0f));
        }
        return out;
    };
    const auto first = draw(42);
    EXPECT_EQ(draw(42), first);
    EXPECT_NE(draw(43), first);
}

TEST_F(RandomTest, ScriptedDrawsComeFirstAndEveryRangeIsRecorded) {
    Random::ScriptNext(14);
    Random::ScriptNext(0.25f);
    EXPECT_EQ(Random::Range(5, 15), 14);
    // A scripted value is returned as it is, even outside the asked range: 0.25 is below 1.
    EXPECT_EQ(Random::Range(1.0f, 10.0f), 0.25f);
    (void)Random::Range(0, 3);  // unscripted again
    const auto& draws = Random::RecentDraws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_FALSE(draws[0].isFloat);
    EXPECT_EQ(draws[0].a, 5);
    EXPECT_EQ(draws[0].b, 15);
    EXPECT_TRUE(draws[1].isFloat);
    EXPECT_EQ(draws[1].b, 10);
}

}  // namespace
}  // namespace engine
