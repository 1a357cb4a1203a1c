#pragma once
// How the game's fixed texts read on screen. The game keeps its texts as they are (logs, stored
// values and scripts read them); a player sees them spelt right and in plain words.
namespace engine::ui {
class Wording;
}

namespace scenes {
void AddScreenWording(engine::ui::Wording& wording);
}  // namespace scenes
