#pragma once
// Small pictures painted in code for the meta screens: the stars of a level, a padlock, and the
// sound and music icons in their on and off forms. Each call paints a new picture; screens paint
// theirs once when their scene is built.
#include <memory>

#include "engine/ui/Image.h"

namespace scenes::widgets {

using PictureRef = std::shared_ptr<const engine::ui::Picture>;

// Two star places, the first `earned` of them gold, the others grey.
[[nodiscard]] PictureRef StarsPicture(int earned);
[[nodiscard]] PictureRef PadlockPicture();
[[nodiscard]] PictureRef SoundPicture(bool on);
[[nodiscard]] PictureRef MusicPicture(bool on);

}  // namespace scenes::widgets
