#pragma once
// An image widget: a colour, an optional picture and a fill amount for progress bars.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Picture.h"

namespace engine::ui {

// The picture an image shows, as the web requests decode it.
using Picture = engine::Picture;

class Image : public Component {
  public:
    Color color = Color::White();
    std::shared_ptr<const Picture> sprite;
    float fillAmount = 1.0f;
    bool rounded = false;  // drawn with rounded corners
    // False for a decoration laid over a widget that is not its parent: the press goes to what
    // lies beneath, as if the image were not there.
    bool pointerTarget = true;
    // Sizes the rectangle to the picture's pixels.
    void SetNativeSize();
};

}  // namespace engine::ui
