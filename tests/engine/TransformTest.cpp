// Transforms: world values through the parent chain, re-parenting that keeps them, and Euler
// angles read back in [0, 360).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

constexpr float kTol = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTol);
    EXPECT_NEAR(actual.y, expected.y, kTol);
    EXPECT_NEAR(actual.z, expected.z, kTol);
}

// The same rotation: it moves the axes to the same places (a quaternion and its negation agree).
void ExpectSameRotation(Quat a, Quat b) {
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
        ExpectNear(a.Rotate(axis), b.Rotate(axis));
}

class TransformTest : public EngineFixture {
  protected:
    TransformTest() : parent(Object("Parent")), child(Object("Child", &parent)) {
        Transform& t = parent.GetTransform();
        t.SetLocalPosition({10, 0, 0});
        t.SetLocalEulerAngles({0, 90, 0});
        t.SetLocalScale(2);
    }
    GameObject& parent;
    GameObject& child;
};

TEST_F(TransformTest, WorldValuesComeThroughTheParentChain) {
    child.GetTransform().SetLocalPosition({1, 0, 0});
    // 90 degrees about y turns +x into -z; the parent's scale doubles the offset.
    ExpectNear(child.GetTransform().Position(), {10, 0, -2});
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(child.GetTransform().EulerAngles(), {0, 90, 0});
}

// World values are remembered between reads: each write above, and each change of parent, must
// still show in the next read at any depth, whichever levels were read in between.
TEST_F(TransformTest, RememberedWorldValuesFollowWritesAboveAndReparenting) {
    GameObject& leaf = Object("Leaf", &child);
    Transform& t = leaf.GetTransform();
    t.SetLocalPosition({1, 0, 0});
    ExpectNear(t.Position(), {10, 0, -2});

    child.GetTransform().SetLocalPosition({0, 1, 0});
    ExpectNear(t.Position(), {10, 2, -2});  // read the leaf again, so its chain is remembered
    parent.GetTransform().SetLocalEulerAngles({0, 0, 0});
    ExpectNear(t.Position(), {12, 2, 0});
    ExpectSameRotation(t.Rotation(), Quat{});
    parent.GetTransform().SetLocalScale(1);
    ExpectNear(t.LossyScale(), {1, 1, 1});
    ExpectNear(t.Position(), {11, 1, 0});

    GameObject& other = Object("Other");
    other.GetTransform().SetLocalPosition({0, 0, 5});
    child.SetParent(&other, false);
    ExpectNear(t.Position(), {1, 1, 5});
    other.GetTransform().SetPosition({0, 0, 0});
    ExpectNear(t.Position(), {1, 1, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPositionRotationAndScale) {
    GameObject& model = Object("Model");
    Transform& t = model.GetTransform();
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalEulerAngles({0, 0, 30});
    t.SetLocalScale({1, 3, 1});
    const Vec3 pos = t.Position();
    const Quat rot = t.Rotation();

    model.SetParent(&child);
    EXPECT_EQ(model.Parent(), &child);
    ExpectNear(t.Position(), pos);
    ExpectSameRotation(t.Rotation(), rot);
    ExpectNear(t.LossyScale(), {1, 3, 1});
    ExpectNear(t.LocalScale(), {0.5f, 1.5f, 0.5f});

    // Then the game sets its local position, as a carrier does with its load.
    t.SetLocalPosition({0, 0, 0});
    ExpectNear(t.Position(), child.GetTransform().Position());

    model.SetParent(nullptr);
    EXPECT_EQ(model.OwningScene(), &engine.ActiveScene());
    ExpectSameRotation(t.Rotation(), rot);
    ExpectNear(t.LocalScale(), {1, 3, 1});
}

TEST_F(TransformTest, ReparentingWithoutKeepingWorldValuesKeepsTheLocalOnes) {
    GameObject& model = Object("Model");
    model.GetTransform().SetLocalPosition({1, 0, 0});
    model.SetParent(&parent, false);
    ExpectNear(model.GetTransform().LocalPosition(), {1, 0, 0});
    ExpectNear(model.GetTransform().Position(), {10, 0, -2});
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisablesInsideTheCall) {
    GameObject& model = Object("Model");
    AddProbe(model, "model");
    parent.SetActive(false);
    Take();
    model.SetParent(&child);
    EXPECT_THAT(Take(), ::testing::ElementsAre("model.Disabled"));
    EXPECT_FALSE(model.ActiveInHierarchy());
}

TEST_F(TransformTest, AnObjectCannotBecomeAChildOfItsOwnDescendant) {
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(
                                  "Cannot make an object a child of its own descendant: Parent"));
}

struct EulerCase {
    Vec3 set;
    Vec3 readBack;
};

class EulerTest : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(EulerTest, AnglesReadBackBetweenZeroAnd360) {
    Transform& t = Object("Wheel").GetTransform();
    t.SetLocalEulerAngles(GetParam().set);
    ExpectNear(t.LocalEulerAngles(), GetParam().readBack);
    ExpectNear(t.EulerAngles(), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(Cases, EulerTest,
                         ::testing::Values(EulerCase{{0, 180, 0}, {0, 180, 0}},
                                           EulerCase{{0, 0, 45}, {0, 0, 45}},
                                           EulerCase{{0, 0, -90}, {0, 0, 270}},
                                           EulerCase{{0, 0, 370}, {0, 0, 10}},
                                           EulerCase{{0, 0, 720}, {0, 0, 0}}));

// The turns of objects that are not turned, angles already within a turn and angles of 0 take
// short cuts; each must give the very bits the full arithmetic gives, or a level would play out
// differently. The references below are that arithmetic, written out.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

void ExpectSameBits(Vec3 actual, Vec3 expected) {
    EXPECT_EQ(Bits(actual.x), Bits(expected.x)) << actual.x << " vs " << expected.x;
    EXPECT_EQ(Bits(actual.y), Bits(expected.y)) << actual.y << " vs " << expected.y;
    EXPECT_EQ(Bits(actual.z), Bits(expected.z)) << actual.z << " vs " << expected.z;
}

TEST(TransformTurnTest, NoTurnLeavesEveryVectorAsTheFullProductDoes) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    const Quat none{};
    for (const Vec3 v : {Vec3{0, 0, 0}, Vec3{-0.0f, -0.0f, -0.0f}, Vec3{-0.0f, 1, -0.0f},
                         Vec3{0, -0.0f, -2.5f}, Vec3{kTiny, -kTiny, 3.4e38f},
                         Vec3{-1e-30f, 1e30f, 0.1f}, Vec3{kInf, 0, -0.0f}, Vec3{1, -kInf, 2}}) {
        const Quat full = none * Quat{0, v.x, v.y, v.z} * none.Inverse();
        ExpectSameBits(none.Rotate(v), {full.x, full.y, full.z});
    }
    // A turn that only looks like none (a -0 in it) takes the full way.
    const Quat negativeZero{1, -0.0f, 0, 0};
    const Vec3 v{-0.0f, 2, -0.0f};
    const Quat full = negativeZero * Quat{0, v.x, v.y, v.z} * negativeZero.Inverse();
    ExpectSameBits(negativeZero.Rotate(v), {full.x, full.y, full.z});
}

TEST_F(TransformTest, AnglesReadAndTurnAsTheFullArithmeticDoes) {
    auto axisAngle = [](float ax, float ay, float az, float degrees) {
        const float half = degrees * kDeg2Rad * 0.5f;
        return Quat{std::cos(half), ax * std::sin(half), ay * std::sin(half), az * std::sin(half)};
    };
    auto wrap = [](float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d < 0) d += 360.0f;
        if (360.0f - d < 1e-4f) d = 0;
        return d;
    };
    Transform& t = Object("Wheel").GetTransform();
    for (const float a : {0.0f, -0.0f, 1e-5f, 89.99f, 359.99997f, 359.9f, 360.0f, 725.5f, -30.0f}) {
        for (const Vec3 e : {Vec3{0, a, 0}, Vec3{a, 0, -0.0f}, Vec3{-0.0f, 0, a}}) {
            t.SetLocalEulerAngles(e);
            ExpectSameBits(t.LocalEulerAngles(), {wrap(e.x), wrap(e.y), wrap(e.z)});
            const Quat q = Quat::FromEuler(e);
            const Quat full =
                axisAngle(0, 1, 0, e.y) * axisAngle(1, 0, 0, e.x) * axisAngle(0, 0, 1, e.z);
            ExpectSameBits({q.x, q.y, q.z}, {full.x, full.y, full.z});
            EXPECT_EQ(Bits(q.w), Bits(full.w));
        }
    }
}

// A chain of plain levels (no turn, scale 1) with turned and scaled ones between: world points
// come out with the bits of each level's values applied in turn, the way the full product does.
TEST_F(TransformTest, PointsThroughPlainLevelsKeepTheBitsOfTheFullArithmetic) {
    GameObject& a = Object("A", &child);
    GameObject& b = Object("B", &a);
    GameObject& c = Object("C", &b);
    a.GetTransform().SetLocalPosition({-0.0f, 0.1f, 3.3f});
    b.GetTransform().SetLocalPosition({0.7f, -0.0f, -1e-30f});
    b.GetTransform().SetLocalScale({1, 0.5f, 1});
    c.GetTransform().SetLocalPosition({-0.0f, -0.0f, 12.5f});
    auto full = [](const GameObject& leaf, Vec3 p) {
        for (const GameObject* o = &leaf; o; o = o->Parent()) {
            const Transform& t = o->GetTransform();
            const Vec3 s = Scale(p, t.LocalScale());
            const Quat r = t.LocalRotation() * Quat{0, s.x, s.y, s.z} * t.LocalRotation().Inverse();
            p = t.LocalPosition() + Vec3{r.x, r.y, r.z};
        }
        return p;
    };
    for (const Vec3 p : {Vec3{0, 0, 0}, Vec3{-0.0f, 0.25f, -0.0f}, Vec3{1e-38f, -3, 7}}) {
        ExpectSameBits(c.GetTransform().TransformPoint(p), full(c, p));
        ExpectSameBits(b.GetTransform().TransformPoint(p), full(b, p));
    }
    ExpectSameBits(c.GetTransform().Position(), full(b, c.GetTransform().LocalPosition()));
}

}  // namespace
}  // namespace engine::test
