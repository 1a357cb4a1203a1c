#pragma once
// A user-interface rectangle: anchors as fractions of the parent rectangle, a pivot, and the
// position and size relative to the anchors.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
};

}  // namespace engine::ui
