#pragma once
// A ribbon left behind by its moving object. The platform records the object's world positions
// and keeps each point for `lifetime` seconds, so a longer lifetime gives a longer trail; the
// ribbon fades from the start colour (newest point) to the end colour (oldest point).
#include "engine/Math.h"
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
};

}  // namespace engine
