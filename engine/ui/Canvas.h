#pragma once
// The root of a user-interface tree: scaled to the screen from a reference resolution.
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace engine::ui {

// The reference a layout is made for upright, and the wide, short one a screen on its side is
// scaled from, so that a control keeps a thumb's size there too.
inline constexpr Vec2 kUprightReference{1080, 1920};
inline constexpr Vec2 kSidewaysReference{2160, 1110};
[[nodiscard]] constexpr Vec2 ReferenceFor(const Screen& screen) {
    return screen.width > screen.height ? kSidewaysReference : kUprightReference;
}

class Canvas : public Component {
  public:
    Vec2 referenceResolution = kUprightReference;
    int sortOrder = 0;
};

}  // namespace engine::ui
