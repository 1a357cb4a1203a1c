#pragma once
// Lays a screen made for a phone held upright out again when the screen lies on its side. Upright,
// the layout is the one the screen was built with, scaled from 1080 x 1920. On its side the canvas
// is scaled from a wide, short reference, so that every control keeps a thumb's size, and (unless
// `fold` is off) the screen's content is folded into two columns: what sat in the upper half goes
// to the left column, what sat in the lower half to the right one, each keeping its place among
// its neighbours, and each column standing as one block in the middle of the height it has. The
// top row (a back arrow, a title, the coin balance) stays across the whole width, the columns
// below it. A column taller than the screen is shrunk to fit, and so is a card a full-screen shade
// holds (a pause card, a prompt). Turning the screen back restores the upright layout as built.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"

namespace scenes::widgets {

class LandscapeLayout : public engine::Component {
  public:
    // The height an upright screen's safe-area panel is laid out for (the reference less the
    // banner strip and a little room): where its middle is.
    static constexpr float kUprightPanelHeight = 1800;
    static constexpr float kMargin = 30;  // kept free at the screen's top and bottom edges
    // How far below the top a piece placed from the top may reach and still be the top row.
    static constexpr float kTopRowDepth = 330;

    // ---- scene fields ----
    bool fold = true;  // false: the layout stays, only the scale changes (the level's HUD)
    // Pieces that go to the left column wherever they sit upright (to make room on the right).
    std::vector<engine::Ref<engine::GameObject>> leftColumn;

    // ---- lifecycle ----
    void OnFrame() override;

  private:
    struct Placed {
        engine::Ref<engine::ui::RectTransform> rect;
        engine::Vec2 anchorMin, anchorMax, position, size;
        float scale = 1;
    };
    [[nodiscard]] bool GoesLeft(const engine::GameObject& piece) const;
    void Remember(engine::ui::RectTransform& rect);
    void Restore();
    void Fold(const engine::Rect& panel);
    void FitCards(const engine::Rect& panel);
    static void FitColumn(const std::vector<engine::ui::RectTransform*>& pieces,
                          const engine::Rect& room, float panelHeight);
    // Moves `rect` (placed against a point of `parent`) inside `panel`'s height, shrinking it
    // when it is taller; both in the same units.
    static void KeepInside(engine::ui::RectTransform& rect, const engine::Rect& parent,
                           const engine::Rect& panel);

    std::vector<Placed> upright_;
    std::optional<engine::Rect> laidOutFor_;  // the safe area and size the layout was made for
    engine::Vec2 sizeFor_{};
};

}  // namespace scenes::widgets
