// Every property writes its own components and leaves the rest alone.
#include <functional>

#include "tests/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenProperties = TweenFixture;

// One table row: the tween to build and the child's whole local position and scale after it, so a
// component written by mistake fails the comparison too.
struct PropertyCase {
    const char* name;
    std::function<TweenBuilder(TweenManager&, GameObject&)> start;
    Vec3 local;  // the child's local position afterwards
    Vec3 scale;
};

// The parent sits at y = 10, so world and local results differ on y alone. The child starts at
// local (1, 2, 3), which is world (1, 12, 3); moving to world y 5 must leave local y 5 - 10 = -5,
// while the local move leaves 5.
TEST_F(TweenProperties, EachPropertyWritesOnlyItsOwnComponents) {
    const Vec3 p0{1, 2, 3};
    const Vec3 one = Vec3::One();
    const PropertyCase cases[] = {
        {"world x", [](auto& t, auto& o) { return t.MoveX(o, 5, 0); }, {5, 2, 3}, one},
        {"world y", [](auto& t, auto& o) { return t.MoveY(o, 5, 0); }, {1, -5, 3}, one},
        {"world z", [](auto& t, auto& o) { return t.MoveZ(o, 5, 0); }, {1, 2, 5}, one},
        {"world",
         [](auto& t, auto& o) {
             return t.Move(o, {7, 20, 9}, 0);
         },
         {7, 10, 9},
         one},
        {"local x", [](auto& t, auto& o) { return t.MoveLocalX(o, 5, 0); }, {5, 2, 3}, one},
        {"local y", [](auto& t, auto& o) { return t.MoveLocalY(o, 5, 0); }, {1, 5, 3}, one},
        {"local z", [](auto& t, auto& o) { return t.MoveLocalZ(o, 5, 0); }, {1, 2, 5}, one},
        {"local",
         [](auto& t, auto& o) {
             return t.MoveLocal(o, {4, 5, 6}, 0);
         },
         {4, 5, 6},
         one},
        {"scale",
         [](auto& t, auto& o) {
             // The z of 0 is a real target and must be written, not left at 1.
             return t.Scale(o, {2, 3, 0}, 0);
         },
         p0,
         {2, 3, 0}},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = Object("parent");
        parent.GetTransform().SetLocalPosition({0, 10, 0});
        GameObject& child = Object("child", &parent);
        child.GetTransform().SetLocalPosition(p0);
        // Started only after the child is placed, since untouched components are compared with p0.
        c.start(Tweens(), child).Start();
        Frames(1);
        EXPECT_EQ(child.GetTransform().LocalPosition(), c.local);
        EXPECT_EQ(child.GetTransform().LocalScale(), c.scale);
    }
}

// The start values 1 and 2 differ from the targets 5 and 6, so a single-axis tween that also wrote
// the other axis would fail.
TEST_F(TweenProperties, AnchoredPositionByAxisOrBoth) {
    GameObject& o = Object("o");
    auto& x = Object("x").AddComponent<ui::RectTransform>();
    auto& y = Object("y").AddComponent<ui::RectTransform>();
    auto& xy = o.AddComponent<ui::RectTransform>();
    for (auto* r : {&x, &y, &xy}) r->anchoredPosition = {1, 2};
    Tweens().MoveAnchoredX(x, 5, 0).Start();
    Tweens().MoveAnchoredY(y, 5, 0).Start();
    Tweens().MoveAnchored(xy, {5, 6}, 0).Start();
    Frames(1);
    EXPECT_EQ(x.anchoredPosition, (Vec2{5, 2}));
    EXPECT_EQ(y.anchoredPosition, (Vec2{1, 5}));
    EXPECT_EQ(xy.anchoredPosition, (Vec2{5, 6}));
}

}  // namespace
}  // namespace engine::test
