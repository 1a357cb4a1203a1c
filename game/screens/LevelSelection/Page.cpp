/*
 * Counts a container's rows and their buttons as they are on creation, with a saturating sum;
 * children added later are not counted.
 */
#include "game/screens/LevelSelection/Page.h"

#include "engine/GameObject.h"
#include "game/SaturatingMath.h"

namespace LevelSelection {

void Page::OnCreated() {
    const engine::GameObject& page = Object();
    pageIndex = page.SiblingIndex();
    rowsHave = static_cast<std::int32_t>(page.ChildCount());
    for (std::size_t i = 0; i < page.ChildCount(); ++i)
        totalItems =
            SaturatingAdd(totalItems, static_cast<std::int32_t>(page.Child(i).ChildCount()));
}

}  // namespace LevelSelection
