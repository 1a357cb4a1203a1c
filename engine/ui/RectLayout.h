#pragma once
// Where user-interface rectangles sit on the screen. A canvas covers the whole screen and is
// measured in reference units: the screen's pixels divided by the canvas scale, so a layout made
// for 1080 x 1920 fits any screen. A rectangle's anchors are fractions of its parent's rectangle;
// its anchored position places its pivot relative to the anchors, its size delta adds to the size
// the anchors span. Rectangles have their origin at the bottom left, like the screen's pixels.
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class RectTransform;

// Scale from reference units to pixels: the smaller of the two axis ratios, so that a layout
// made for the reference resolution always fits inside the screen whatever its aspect.
[[nodiscard]] float CanvasScale(Vec2 referenceResolution, Vec2 screenPixels);

// The rectangle of a child inside its parent's rectangle (both in the same units).
[[nodiscard]] Rect ChildRect(const Rect& parent, const RectTransform& rect);

// The canvas that holds this object (itself or its nearest ancestor), or null.
[[nodiscard]] GameObject* CanvasOf(GameObject& object);

// The root rectangle of the canvas on `canvasObject`, in reference units.
[[nodiscard]] Rect CanvasRect(GameObject& canvasObject, const Screen& screen);
[[nodiscard]] float CanvasScaleOf(GameObject& canvasObject, const Screen& screen);

// The rectangle of an object in its canvas's reference units, walking up to the canvas. Objects
// without a rectangle pass their parent's rectangle on. Outside any canvas: the screen in pixels.
[[nodiscard]] Rect ResolveRect(GameObject& object, const Screen& screen);

// Moves `object` under `parent` and sets its anchored position so that its rectangle stays where
// it was on the screen (anchors, pivot and size delta are kept).
void SetParentKeepingPlace(GameObject& object, GameObject& parent, const Screen& screen);
// True when `point` lies inside `r` (edges included).
[[nodiscard]] constexpr bool Contains(const Rect& r, Vec2 point) {
    return point.x >= r.x && point.x <= r.x + r.width && point.y >= r.y &&
           point.y <= r.y + r.height;
}

}  // namespace engine::ui
