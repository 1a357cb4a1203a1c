#pragma once
// The level-selection screen: one button per level in a grid, cleared levels with their number
// and stars, the level to play highlighted (the effect slides onto it), later levels locked.
// Pressing an open level stores it as the level to play and starts it. Progress comes from
// "Level" (levels completed) and "levelStars" + index; the screen writes "SelectedLevel".
//
// The grid is driven by child order alone: `pageParent`'s containers in order, each container's
// buttons in order, numbered from 0. Past 16 completed levels the first container grows by copies
// of `itemPrefab`, so the level to play always has a button.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"

class Haptics;

namespace LevelSelection {

class Item;

class LevelSelection : public engine::Component {
  public:
    // From this many completed levels on, the grid is extended.
    static constexpr std::int32_t kExtendFrom = 17;
    static constexpr std::int32_t kExtensionOffset = 15;
    static constexpr std::int32_t kMaxStars = 2;

    // ---- scene fields ----
    std::array<std::shared_ptr<const engine::ui::Picture>, 3> starsSprites;  // 0, 1, 2 stars
    engine::Ref<engine::GameObject> pageParent;  // parent of the grid's containers
    engine::Ref<engine::GameObject> btnEffect;   // slides onto the active level's button
    std::shared_ptr<const engine::ui::Picture> offBtnSprite, onBtnSprite;  // not read
    engine::Ref<engine::AudioSource> clickLvl;  // played when a level is chosen
    engine::Template itemPrefab;                // one level button

    // ---- lifecycle ----
    void OnEnabled() override;
    void OnFirstFrame() override;

    // ---- operations ----
    void OnLevelBtnClick(Item* level, int index);
    void BackBtnClick();  // the scene's back button

  private:
    void ExtendGrid(std::int32_t completed);
    void FillGrid(std::int32_t completed);
    void ShowCleared(engine::GameObject& button, std::int32_t index);
    void ShowActive(engine::GameObject& button, std::int32_t index);
    static void ShowLocked(engine::GameObject& button);
    void ListenForClick(engine::GameObject& background, engine::GameObject& button,
                        std::int32_t index);
    void addHapics();

    engine::Ref<Haptics> haptics;
};

}  // namespace LevelSelection
