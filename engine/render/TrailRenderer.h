#pragma once
// A ribbon left behind by its moving object. The platform records the object's positions and
// keeps each point for `lifetime` seconds, so a longer lifetime gives a longer trail; the ribbon
// fades from the start colour (newest point) to the end colour (oldest point).
//
// By default the points stay where they were laid in the world, so the ribbon traces the path: a
// fast sideways move draws a long straight bar across. A trail with a `space` keeps its points in
// that object's frame instead (they go wherever the object goes) and lets each one flow away by
// `drift` a second in that frame: hair streams back from the head at the same length whatever the
// runner does, and only the lifetime makes it longer.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    float lifetime = 5.0f;  // seconds a point stays; 0 or less shows no trail
    float width = 0.1f;     // world units across at the newest point
    float endWidth = 0.0f;  // world units across at the oldest point
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    float minVertexDistance = 0.1f;  // the platform adds a point once the object moved this far
    Ref<GameObject> space;           // none: points stay put in the world
    Vec3 drift{};                    // units a second a point flows in `space`'s frame
};

}  // namespace engine
