#pragma once
// A flat picture drawn at its object's transform in the world (the 2D balls of the layout screens).
// Without a picture the platform draws a plain disc of `size` in the colour.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    Color color = Color::White();
    std::shared_ptr<const ui::Picture> sprite;
    Vec2 size = {1, 1};    // world units before the object's scale
    int sortingOrder = 0;  // higher draws on top
};

}  // namespace engine
