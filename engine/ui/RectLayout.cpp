/*
 * Turns anchors, pivots and offsets into rectangles. ResolveRect climbs to the nearest canvas,
 * takes its root rectangle and applies ChildRect level by level on the way back down. Nothing is
 * cached, so each call reads the current hierarchy and screen. SetParentKeepingPlace runs the same
 * formula backwards to fit a new parent.
 */
#include "engine/ui/RectLayout.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

float CanvasScale(Vec2 referenceResolution, Vec2 screenPixels) {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // For a 1080 x 1920 reference on 540 x 1920 pixels the ratios are 0.5 and 1; 0.5 is taken, and
    // the canvas measures 1080 x 3840 units.
    const float scale =
        std::min(screenPixels.x / referenceResolution.x, screenPixels.y / referenceResolution.y);
    // A zero-sized (minimised) window must not make every later division blow up.
    return scale > 0 ? scale : 1;
}

// Along x, with a parent from 0 to 1000, anchors 0.25 and 0.75, size delta -100, pivot 0.5 and
// position 20: the anchors span 250 to 750, the width is 400, the pivot lands at 520 and the left
// edge at 320.
Rect ChildRect(const Rect& parent, const RectTransform& rect) {
    const float minX = parent.x + parent.width * rect.anchorMin.x;
    const float maxX = parent.x + parent.width * rect.anchorMax.x;
    const float minY = parent.y + parent.height * rect.anchorMin.y;
    const float maxY = parent.y + parent.height * rect.anchorMax.y;
    const float width = (maxX - minX) + rect.sizeDelta.x;
    const float height = (maxY - minY) + rect.sizeDelta.y;
    const float pivotX = minX + (maxX - minX) * rect.pivot.x + rect.anchoredPosition.x;
    const float pivotY = minY + (maxY - minY) * rect.pivot.y + rect.anchoredPosition.y;
    return {pivotX - width * rect.pivot.x, pivotY - height * rect.pivot.y, width, height};
}

GameObject* CanvasOf(GameObject& object) {
    for (GameObject* o = &object; o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return o;
    return nullptr;
}

float CanvasScaleOf(GameObject& canvasObject, const Screen& screen) {
    const Canvas* canvas = canvasObject.GetComponent<Canvas>();
    const Vec2 reference = canvas ? canvas->referenceResolution : Vec2{1, 1};
    return CanvasScale(reference,
                       {static_cast<float>(screen.width), static_cast<float>(screen.height)});
}

Rect CanvasRect(GameObject& canvasObject, const Screen& screen) {
    const float scale = CanvasScaleOf(canvasObject, screen);
    return {0, 0, static_cast<float>(screen.width) / scale,
            static_cast<float>(screen.height) / scale};
}

Rect ResolveRect(GameObject& object, const Screen& screen) {
    // A canvas ends the climb even when it has a parent, so a RectTransform on the canvas object
    // has no effect here.
    if (object.GetComponent<Canvas>()) return CanvasRect(object, screen);
    GameObject* parent = object.Parent();
    const Rect parentRect =
        parent ? ResolveRect(*parent, screen)
               : Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? ChildRect(parentRect, *rect) : parentRect;
}

void SetParentKeepingPlace(GameObject& object, GameObject& parent, const Screen& screen) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        object.SetParent(&parent);
        return;
    }
    // Must be measured before the parent changes, because the result depends on the old ancestors.
    const Rect before = ResolveRect(object, screen);
    object.SetParent(&parent);
    const Rect into = ResolveRect(parent, screen);
    const Vec2 pivot{before.x + before.width * rect->pivot.x,
                     before.y + before.height * rect->pivot.y};
    // Where the pivot would sit with a zero anchored position, as in ChildRect. An old pivot at
    // 520 under a new parent from 100, width 600, anchors 0.5, gives 520 - 400 = 120.
    const auto reference = [&](float min, float max, float pivotShare, float origin, float span) {
        return origin + span * (min + (max - min) * pivotShare);
    };
    rect->anchoredPosition = {pivot.x - reference(rect->anchorMin.x, rect->anchorMax.x,
                                                  rect->pivot.x, into.x, into.width),
                              pivot.y - reference(rect->anchorMin.y, rect->anchorMax.y,
                                                  rect->pivot.y, into.y, into.height)};
}

}  // namespace engine::ui
