// Transforms: world values through the parent chain, re-parenting that keeps them, and Euler
// angles read back in [0, 360).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine::test
