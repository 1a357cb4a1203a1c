/*
 * Records a row's position and button count once, on creation.
 */
#include "game/screens/LevelSelection/Row.h"

#include "engine/GameObject.h"

namespace LevelSelection {

void Row::OnCreated() {
    rowIndex = Object().SiblingIndex();
    itemsHave = static_cast<std::int32_t>(Object().ChildCount());
}

}  // namespace LevelSelection
