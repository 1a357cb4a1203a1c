/*
 * Places the children of a container in a centred grid hung from its top edge, then sets the
 * height of the scrolled content from the row count.
 */
#include "scenes/levelselection/LevelGrid.h"

#include "engine/GameObject.h"

namespace scenes::levelselection {

void LevelGrid::OnFirstFrame() {
    const engine::GameObject& page = Object();
    const int count = static_cast<int>(page.ChildCount());
    // Rounds up, so a part-filled last row counts: 17 children in 4 columns give (17 + 3) / 4 = 5
    // rows, and a content height of 220 * 5 + 60 = 1160.
    const int rows = (count + columns - 1) / columns;
    const float left = -cell * static_cast<float>(columns - 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto* rect =
            page.Child(static_cast<std::size_t>(i)).GetComponent<engine::ui::RectTransform>();
        // A child without a rectangle is skipped but still uses up its cell, since places follow
        // the child index.
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0.5f, 1};
        rect->anchoredPosition = {left + cell * static_cast<float>(i % columns),
                                  -padding - cell * (static_cast<float>(i / columns) + 0.5f)};
    }
    if (content) content->sizeDelta.y = cell * static_cast<float>(rows) + 2 * padding;
}

}  // namespace scenes::levelselection
