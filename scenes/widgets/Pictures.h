#pragma once
// Small pictures painted in code for the meta screens: the stars of a level, a padlock, the
// sound and music icons in their on and off forms, and the arrows that point a new player on. Each
// picture is painted at its first call and shared by every later one.
#include <memory>

#include "engine/ui/Image.h"

namespace scenes::widgets {

using PictureRef = std::shared_ptr<const engine::ui::Picture>;

// Two star places, the first `earned` of them gold, the others grey.
[[nodiscard]] PictureRef StarsPicture(int earned);
[[nodiscard]] PictureRef PadlockPicture();
// A gold coin with a rim and a glint: the coin balance's icon.
[[nodiscard]] PictureRef CoinPicture();
[[nodiscard]] PictureRef SoundPicture(bool on);
[[nodiscard]] PictureRef MusicPicture(bool on);

enum class Pointing { Down, Left };
// A fat pink arrow with a dark rim, pointing that way.
[[nodiscard]] PictureRef ArrowPicture(Pointing way);

}  // namespace scenes::widgets
