#pragma once
// What a tween moves: one property of an object's transform or of a user-interface rectangle.
// Values travel as three floats; a single-axis property uses one of them, the anchored position
// two. The target is held by checked reference, so a destroyed object is noticed instead of
// written.
#include <cstdint>

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {

class GameObject;
namespace ui {
class RectTransform;
}

enum class TweenProperty : std::uint8_t {
    PositionX,  // world position, one axis
    PositionY,
    PositionZ,
    Position,  // world position, all three
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalPosition,
    LocalScale,
    AnchoredX,  // anchored position of a rectangle
    AnchoredY,
    AnchoredXY,
};

class TweenTarget {
  public:
    TweenTarget(GameObject& object, TweenProperty property);
    TweenTarget(ui::RectTransform& rect, TweenProperty property);

    [[nodiscard]] TweenProperty Property() const { return property_; }
    // False once the object (or rectangle) is destroyed.
    [[nodiscard]] bool IsAlive() const;
    // The object the property belongs to; null once destroyed.
    [[nodiscard]] const GameObject* Object() const;

    // The property's current value; components it does not have read as 0.
    [[nodiscard]] Vec3 Read() const;
    // Writes the components the property has, leaving the others of the vector as they are.
    void Write(Vec3 value) const;

  private:
    Ref<GameObject> object_;
    Ref<ui::RectTransform> rect_;
    TweenProperty property_;
};

}  // namespace engine
