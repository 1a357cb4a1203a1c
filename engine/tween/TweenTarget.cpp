/*
 * Connects a tween to the property it moves, passing values as a Vec3 whatever the property's
 * size. LayoutOf splits a property into a space and the components it covers; reading zeroes the
 * other components, while writing keeps their current values. The target is either a game object
 * or a rectangle, held by reference and looked up again on each access, so a destroyed target
 * reads as zero and ignores writes.
 */
#include "engine/tween/TweenTarget.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Picks the accessor pair to use. Anchored values live on the rectangle, not the Transform, so
// Read and Write handle them before reaching ReadSpace or WriteSpace.
enum class Space : std::uint8_t { World, Local, Scale, Anchored };

struct Layout {
    Space space;
    bool x, y, z;  // which components the property has
};

Layout LayoutOf(TweenProperty p) {
    switch (p) {
        case TweenProperty::PositionX:
            return {Space::World, true, false, false};
        case TweenProperty::PositionY:
            return {Space::World, false, true, false};
        case TweenProperty::PositionZ:
            return {Space::World, false, false, true};
        case TweenProperty::Position:
            return {Space::World, true, true, true};
        case TweenProperty::LocalPositionX:
            return {Space::Local, true, false, false};
        case TweenProperty::LocalPositionY:
            return {Space::Local, false, true, false};
        case TweenProperty::LocalPositionZ:
            return {Space::Local, false, false, true};
        case TweenProperty::LocalPosition:
            return {Space::Local, true, true, true};
        case TweenProperty::LocalScale:
            return {Space::Scale, true, true, true};
        case TweenProperty::AnchoredX:
            return {Space::Anchored, true, false, false};
        case TweenProperty::AnchoredY:
            return {Space::Anchored, false, true, false};
        case TweenProperty::AnchoredXY:
            return {Space::Anchored, true, true, false};
    }
    // Reached only by a value outside the enumerators; with no components selected, a read gives
    // zero and a write puts back the current position.
    return {Space::World, false, false, false};
}

Vec3 Masked(Vec3 v, const Layout& l) {
    return {l.x ? v.x : 0, l.y ? v.y : 0, l.z ? v.z : 0};
}

// With only y selected, current (1, 2, 3) and value (0, 9, 0) give (1, 9, 3).
Vec3 Merge(Vec3 current, Vec3 value, const Layout& l) {
    return {l.x ? value.x : current.x, l.y ? value.y : current.y, l.z ? value.z : current.z};
}

Vec3 ReadSpace(const Transform& t, Space s) {
    switch (s) {
        case Space::World:
            return t.Position();
        case Space::Local:
            return t.LocalPosition();
        case Space::Scale:
            return t.LocalScale();
        case Space::Anchored:
            break;
    }
    return {};
}

void WriteSpace(Transform& t, Space s, Vec3 v) {
    switch (s) {
        case Space::World:
            t.SetPosition(v);
            return;
        case Space::Local:
            t.SetLocalPosition(v);
            return;
        case Space::Scale:
            t.SetLocalScale(v);
            return;
        case Space::Anchored:
            return;
    }
}

}  // namespace

TweenTarget::TweenTarget(GameObject& object, TweenProperty property)
    : object_(object), property_(property) {}

TweenTarget::TweenTarget(ui::RectTransform& rect, TweenProperty property)
    : rect_(rect), property_(property) {}

bool TweenTarget::IsAlive() const {
    // Each constructor fills just one of the two references, so either one being alive is enough.
    return object_.IsAlive() || rect_.IsAlive();
}

// A rectangle answers with the object it sits on, which is how cancelling or querying by object
// also finds anchored tweens. Null once the target is gone.
const GameObject* TweenTarget::Object() const {
    if (const GameObject* o = object_.Get()) return o;
    if (const ui::RectTransform* r = rect_.Get()) return &r->Object();
    return nullptr;
}

Vec3 TweenTarget::Read() const {
    const Layout l = LayoutOf(property_);
    if (l.space == Space::Anchored) {
        const ui::RectTransform* r = rect_.Get();
        return r ? Masked({r->anchoredPosition.x, r->anchoredPosition.y, 0}, l) : Vec3{};
    }
    const GameObject* o = object_.Get();
    return o ? Masked(ReadSpace(o->GetTransform(), l.space), l) : Vec3{};
}

// Reads the current value first and replaces only its own components. This lets separate x and y
// tweens run on one object in the same frame without undoing each other.
void TweenTarget::Write(Vec3 value) const {
    const Layout l = LayoutOf(property_);
    if (l.space == Space::Anchored) {
        if (ui::RectTransform* r = rect_.Get()) {
            const Vec3 v = Merge({r->anchoredPosition.x, r->anchoredPosition.y, 0}, value, l);
            r->anchoredPosition = {v.x, v.y};
        }
        return;
    }
    if (GameObject* o = object_.Get()) {
        Transform& t = o->GetTransform();
        // For a property with all three components the merge gives the new value unchanged.
        WriteSpace(t, l.space, Merge(ReadSpace(t, l.space), value, l));
    }
}

}  // namespace engine
