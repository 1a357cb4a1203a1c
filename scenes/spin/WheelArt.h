#pragma once
// The wheel's and the pointer's pictures, drawn for any number of sectors: sector i is centred
// 360/n × i degrees clockwise from the top, where the pointer is.
#include <memory>

#include "engine/ui/Image.h"

namespace scenes::spin {

[[nodiscard]] std::shared_ptr<const engine::ui::Picture> WheelPicture(int sectors);
[[nodiscard]] std::shared_ptr<const engine::ui::Picture> PointerPicture();

}  // namespace scenes::spin
