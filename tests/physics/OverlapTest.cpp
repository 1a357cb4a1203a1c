// The overlap test between every pair of volume kinds, the world volumes the colliders derive from
// their transforms, and the broadphase against an all-pairs check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RestingIndex.h"
#include "engine/physics/Shapes.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SweepAndPrune.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::physics {
namespace {

BoxShape Box(Vec3 c, Vec3 half) {
    BoxShape b;
    b.centre = c;
    b.half = half;
    return b;
}

// A box turned 45 degrees about y.
BoxShape TurnedBox(Vec3 c, Vec3 half) {
    // The half sizes lie along the turned axes, which k = sqrt(1/2) keeps at unit length. With
    // half sizes of 1 a corner points along x and reaches 1.414, so a box centred at x = 2.3 comes
    // down to 0.886.
    BoxShape b = Box(c, half);
    const float k = 0.70710678f;
    b.axes[0] = {k, 0, -k};
    b.axes[2] = {k, 0, k};
    return b;
}

struct OverlapCase {
    std::string name;
    Shape a;
    Shape b;
    bool overlaps;
};

TEST(OverlapTest, EveryPairOfKinds) {
    const SphereShape unitBall{{0, 0, 0}, 1};
    const BoxShape unitBox = Box({0, 0, 0}, {1, 1, 1});
    // The core ends at y = 1 and the cap adds 0.5, so the top is at 1.5: a ball whose lowest point
    // is 1.6 misses it, and a box whose underside is at 1.4 meets it.
    const CapsuleShape upright{{0, -1, 0}, {0, 1, 0}, 0.5f};
    // Volumes that just touch count as overlapping. In the sphere-box corner cases the nearest box
    // point is (1, 1, 1): from 1.8 the squared distance is 3 * 0.64 = 1.92, beyond the radius of
    // 1, and from 1.5 it is 3 * 0.25 = 0.75, within it.
    const std::vector<OverlapCase> cases = {
        {"sphere-sphere apart", unitBall, SphereShape{{2.1f, 0, 0}, 1}, false},
        {"sphere-sphere touching", unitBall, SphereShape{{2, 0, 0}, 1}, true},
        {"sphere-box face", unitBall, Box({1.9f, 0, 0}, {1, 1, 1}), true},
        {"sphere-box corner gap", SphereShape{{1.8f, 1.8f, 1.8f}, 1}, unitBox, false},
        {"sphere-box corner hit", SphereShape{{1.5f, 1.5f, 1.5f}, 1}, unitBox, true},
        {"box-sphere mirrored", unitBox, SphereShape{{1.5f, 1.5f, 1.5f}, 1}, true},
        {"sphere inside box", SphereShape{{0.2f, 0, 0}, 0.1f}, unitBox, true},
        {"box-box apart", unitBox, Box({2.01f, 0, 0}, {1, 1, 1}), false},
        {"box-box face", unitBox, Box({2, 0, 0}, {1, 1, 1}), true},
        {"box-box edge", unitBox, Box({2, -2, 0}, {1, 1, 1}), true},
        {"box-box corner apart", unitBox, Box({2, 2, 2.001f}, {1, 1, 1}), false},
        {"box-box inside", unitBox, Box({0.1f, 0, -0.2f}, {0.2f, 3, 0.1f}), true},
        // Axis-aligned bounds would overlap; the turned box's corner falls short.
        {"box-turned box gap", unitBox, TurnedBox({2.3f, 0, 2.3f}, {1, 1, 1}), false},
        {"box-turned box corner in", unitBox, TurnedBox({2.3f, 0, 0}, {1, 1, 1}), true},
        {"capsule-sphere beside core", upright, SphereShape{{1.4f, 0.9f, 0}, 1}, true},
        {"capsule-sphere over cap", upright, SphereShape{{0, 2.6f, 0}, 1}, false},
        {"capsule-capsule crossed", upright, CapsuleShape{{-1, 0, 0.9f}, {1, 0, 0.9f}, 0.5f}, true},
        {"capsule-capsule parallel apart", upright, CapsuleShape{{1.1f, -1, 0}, {1.1f, 1, 0}, 0.5f},
         false},
        {"capsule-box cap reaches", upright, Box({0, 2.4f, 0}, {1, 1, 1}), true},
        {"capsule-box beside", upright, Box({2.6f, 0, 0}, {1, 1, 1}), false},
        {"capsule through box", CapsuleShape{{-5, 0, 0}, {5, 0, 0}, 0.1f}, unitBox, true},
        {"box-capsule diagonal gap", unitBox, CapsuleShape{{1.6f, 1.6f, -3}, {1.6f, 1.6f, 3}, 0.5f},
         false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlaps) << c.name;
        EXPECT_EQ(Overlap(c.b, c.a), c.overlaps) << c.name << " (swapped)";
        // Checked in one direction only. Overlapping volumes with separate bounds would be lost to
        // a broadphase that compares bounds, whereas separate volumes may well have overlapping
        // bounds, as in the turned box gap.
        if (c.overlaps) {
            EXPECT_TRUE(Bounds(c.a).Overlaps(Bounds(c.b))) << c.name << " (bounds)";
        }
    }
}

TEST(OverlapTest, SegmentDistances) {
    // The results are squared distances. These two cross at right angles when seen along y, 1
    // apart.
    EXPECT_FLOAT_EQ(SqrDistanceSegmentSegment({0, 0, 0}, {1, 0, 0}, {0.5f, 1, -1}, {0.5f, 1, 1}),
                    1.0f);
    // On one line the gap is between the near ends: 3 - 1 = 2, squared 4.
    EXPECT_FLOAT_EQ(SqrDistanceSegmentSegment({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}), 4.0f);
    // A segment of zero length has to work as a point.
    EXPECT_FLOAT_EQ(SqrDistanceSegmentSegment({0, 0, 0}, {0, 0, 0}, {1, -1, 0}, {1, 1, 0}), 1.0f);
    // The nearest point is the end (1, 0, 0), not the line beyond it: 1 + 1 = 2.
    EXPECT_FLOAT_EQ(SqrDistancePointSegment({2, 1, 0}, {0, 0, 0}, {1, 0, 0}), 2.0f);
}

class ColliderShapeTest : public test::EngineFixture {};

TEST_F(ColliderShapeTest, VolumesFollowPositionRotationAndScale) {
    GameObject& parent = Object("parent");
    parent.GetTransform().SetPosition({0, 0, 10});
    parent.GetTransform().SetLocalScale(2.0f);
    GameObject& o = Object("item", &parent);
    o.GetTransform().SetLocalPosition({1, 0, 0});

    auto& box = o.AddComponent<BoxCollider>();
    box.center = {0, 1, 0};
    box.size = {1, 2, 3};
    // The parent's scale of 2 applies to the item's offset and to the collider's own centre and
    // size: x = 2 * 1, y = 2 * 1, z stays at the parent's 10, and half the depth is 3 / 2 * 2 = 3.
    const auto b = std::get<BoxShape>(box.WorldShape());
    EXPECT_NEAR(b.centre.x, 2, 1e-5);
    EXPECT_NEAR(b.centre.y, 2, 1e-5);
    EXPECT_NEAR(b.centre.z, 10, 1e-5);
    EXPECT_NEAR(b.half.z, 3, 1e-5);

    auto& ball = o.AddComponent<SphereCollider>();
    o.GetTransform().SetLocalScale({1, 3, 1});  // the largest axis scales the radius
    EXPECT_NEAR(std::get<SphereShape>(ball.WorldShape()).radius, 0.5f * 6, 1e-5);

    auto& capsule = o.AddComponent<CapsuleCollider>();
    // Removes the uneven scale left by the sphere check, so that only the parent's 2 acts on the
    // capsule.
    o.GetTransform().SetLocalScale(1.0f);
    o.GetTransform().SetLocalEulerAngles({0, 0, 90});  // y axis turned onto -x
    const auto c = std::get<CapsuleShape>(capsule.WorldShape());
    EXPECT_NEAR(c.radius, 1, 1e-5);                 // 0.5 x parent scale 2
    EXPECT_NEAR((c.b - c.a).Magnitude(), 2, 1e-4);  // height 4 minus both caps
    EXPECT_NEAR(c.a.y, c.b.y, 1e-4);

    capsule.height = 0.5f;  // shorter than its caps: a ball
    const auto ballLike = std::get<CapsuleShape>(capsule.WorldShape());
    // The ends must coincide exactly: the height of 0.5 * 2 = 1 is less than the caps' 2, and the
    // core length stops at zero instead of turning negative.
    EXPECT_EQ(ballLike.a, ballLike.b);
}

TEST(SweepAndPruneTest, FindsExactlyTheOverlappingBoundsAcrossFrames) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> along(0, 200), across(-3, 3), size(0.2f, 2);
    std::vector<Aabb> bounds(300);
    // One instance and one result list serve all the frames, so anything kept from an earlier
    // frame that is no longer true would show up. The test never empties `found`; FindPairs has to
    // replace its contents.
    SweepAndPrune sap;
    std::vector<SweepAndPrune::Pair> found;
    for (int frame = 0; frame < 4; ++frame) {
        for (Aabb& b : bounds) {
            const Vec3 c{across(gen), across(gen), along(gen)};
            const float s = size(gen);
            b = Aabb::Around(c, {s, s, s});
        }
        // Indices 250 to 299 no longer exist, so no pair may name them, although the previous
        // frame had them.
        if (frame == 3) bounds.resize(250);  // volumes left the world
        sap.FindPairs(bounds, found);
        std::vector<SweepAndPrune::Pair> expected;
        for (std::uint32_t i = 0; i < bounds.size(); ++i)
            for (std::uint32_t j = i + 1; j < bounds.size(); ++j)
                if (bounds[i].Overlaps(bounds[j])) expected.emplace_back(i, j);
        // The loops build `expected` in ascending order with i < j, so only `found` needs sorting.
        // A pair reported twice or with its indices swapped fails the comparison.
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, expected) << "frame " << frame;
    }
}

// Against every box looked at: long boxes, boxes that leave, and boxes with no finite place among
// the rest, over several batches of arrivals.
TEST(RestingIndexTest, FindsExactlyTheRestingBoxesAQueryOverlaps) {
    std::mt19937 gen(11);
    std::uniform_real_distribution<float> along(0, 300), across(-3, 3), size(0.1f, 1.5f);
    RestingIndex index;
    std::vector<RestingIndex::Volume> resting, batch;
    std::uint64_t nextId = 1;
    const float nan = std::nanf("");
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 200; ++i) {
            const Vec3 c{across(gen), across(gen), along(gen)};
            const float s = size(gen);
            // Four of the 200 boxes are 160 long, about half the range, and so lie across many of
            // the short ones.
            batch.push_back({nextId++, Aabb::Around(c, {s, s, i % 50 == 0 ? 80.0f : s})});
        }
        // Whatever Overlaps answers for a NaN bound, the index must answer the same, as the
        // expected list is built with that very test.
        batch.push_back({nextId++, Aabb{{0, 0, nan}, {0, 0, 1}}});
        batch.push_back(
            {nextId++, Aabb{{0, 0, -std::numeric_limits<float>::infinity()}, {0, 0, 1}}});
        // Copied before Insert is given the batch. The test never clears `batch` itself, so it
        // counts on Insert to empty it; volumes left behind would be handed over again with the
        // next one.
        resting.insert(resting.end(), batch.begin(), batch.end());
        index.Insert(batch);
        for (int i = 0; i < 30; ++i) {  // some leave
            const std::size_t at = gen() % resting.size();
            // The box passed is the one the volume was inserted with. Any volume can be drawn,
            // from this round or an earlier one, including those with a NaN or infinite bound.
            index.Erase(resting[at].id, resting[at].box);
            resting.erase(resting.begin() + static_cast<std::ptrdiff_t>(at));
        }
        for (int i = 0; i < 5; ++i) {  // then some come to rest one at a time
            const Vec3 c{across(gen), across(gen), along(gen)};
            // The last of the five reaches 500 each way from a centre within 0 to 300, so it spans
            // the z range of every query.
            batch.push_back({nextId++, Aabb::Around(c, {0.5f, 0.5f, i == 4 ? 500.0f : 0.5f})});
            resting.push_back(batch.back());
            index.Insert(batch);
        }
        // Each round adds 202 + 5 volumes and removes 30, so the count goes 177, 354, 531, 708.
        ASSERT_EQ(index.Size(), resting.size());
        for (int q = 0; q < 50; ++q) {
            const Aabb query = Aabb::Around({across(gen), across(gen), along(gen)}, {1, 1, 4});
            std::vector<std::uint64_t> found, expected;
            index.ForEachOverlapping(query, [&](std::uint64_t id) { found.push_back(id); });
            for (const auto& v : resting)
                if (v.box.Overlaps(query)) expected.push_back(v.id);
            // Sorting makes the visiting order irrelevant, while an id visited twice still fails.
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(found, expected) << "round " << round << " query " << q;
        }
    }
}

}  // namespace
}  // namespace engine::physics
