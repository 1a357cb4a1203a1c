/*
 * Fits an image to its picture through sizeDelta, which equals the final size only where the
 * anchors coincide.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rect = GetComponent<RectTransform>())
        rect->sizeDelta = {static_cast<float>(sprite->width), static_cast<float>(sprite->height)};
}

}  // namespace engine::ui
