#pragma once
// A viewpoint at its object's transform, looking along the object's +z. The platform draws the
// world from the enabled camera of the highest depth on an active object; with none enabled it
// shows the clear colour only. Switching a camera off is its Component::SetEnabled.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units
    Color backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    int depth = 0;  // of several enabled cameras, the highest depth is drawn
};

}  // namespace engine
