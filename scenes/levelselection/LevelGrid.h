#pragma once
// Lays the level buttons of one container out in rows, in child order, and makes the scrolled
// content tall enough for them. It runs on its first frame, after level selection has added its
// copies (when enabled) and before level selection fills the grid (its object comes later in the
// scene), so the highlight slides onto a button that is already in place.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace scenes::levelselection {

class LevelGrid : public engine::Component {
  public:
    int columns = 4;
    float cell = 220;    // reference pixels per button, both ways
    float padding = 30;  // above the first row and below the last (room for the highlight)
    engine::Ref<engine::ui::RectTransform> content;  // grows with the rows

    void OnFirstFrame() override;
};

}  // namespace scenes::levelselection
