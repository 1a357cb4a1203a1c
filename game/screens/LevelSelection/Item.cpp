#include "game/screens/LevelSelection/Item.h"

#include "engine/Random.h"

namespace LevelSelection {

void Item::OnCreated() {
    // 0, 1 or 2 whole seconds, so that a full grid does not fill every record on one frame.
    const int delay = engine::Random::Range(0, 3);
    Invoke(delay, [this] { FillInfo(); });
}

void Item::FillInfo() {
    engine::GameObject& button = Object();
    info.ItemIndex = button.SiblingIndex();
    info.parentIndex = button.Parent() ? button.Parent()->SiblingIndex() : 0;
    info.levelClearBg = button.Child(kClearBg);
    info.levelActiveBg = button.Child(kActiveBg);
    info.levelUnActiveBg = button.Child(kUnActiveBg);
    info.levelText = button.Child(kText);
    info.levelLockOverlay = button.Child(kLockOverlay);
    info.levelStars = button.Child(kStars);
}

}  // namespace LevelSelection
