#pragma once
// The level number the run is tuned and built for: the level being played ("SelectedLevel",
// 0-based, absent before the first level button is pressed). Difficulty keeps rising with it: past
// the levels the scene's values are tuned for, the tuning formulas go on with the real number.
#include <cstdint>

class LevelNumber {
  public:
    LevelNumber() = delete;

    // What "SelectedLevel" reads as before anything is stored: the first level. Every reader
    // uses this one default, so the level shown, the level built and the level whose stars and
    // progress are stored are always the same one.
    static constexpr std::int32_t kSelectedDefault = 0;

    // The number for this run, read from the store: the one reading every part of the game uses.
    // A damaged stored value is replaced by the level it is read as.
    [[nodiscard]] static std::int32_t Current();
    // The number a stored level index gives: a negative one (a damaged store) counts as the first
    // level, with a warning.
    [[nodiscard]] static std::int32_t FromStored(std::int32_t stored);
};
