#pragma once
// The root of a user-interface tree: scaled to the screen from a reference resolution.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    int sortOrder = 0;
};

}  // namespace engine::ui
