#include "scenes/widgets/LandscapeLayout.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::widgets {
namespace {

bool Same(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void LandscapeLayout::OnFrame() {
    const engine::Screen& screen = GetEngine().screen;
    const bool sideways = screen.width > screen.height;
    // A new size or a new safe area lays the screen out again (the canvas is looked up only
    // then: the screen keeps its size frame after frame).
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (laidOutFor_ && Same(*laidOutFor_, screen.safeArea) && sizeFor_.x == size.x &&
        sizeFor_.y == size.y)
        return;
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    laidOutFor_ = screen.safeArea;
    sizeFor_ = size;
    Restore();
    canvas->referenceResolution = engine::ui::ReferenceFor(screen);
    if (!sideways) return;
    engine::GameObject* panel = Object().FindChild("SafeArea");
    if (!panel) return;
    const engine::Rect area = engine::ui::ResolveRect(*panel, screen);
    if (fold) Fold(area);
    FitCards(area);
}

void LandscapeLayout::Restore() {
    for (Placed& p : upright_) {
        if (!p.rect) continue;
        p.rect->anchorMin = p.anchorMin;
        p.rect->anchorMax = p.anchorMax;
        p.rect->anchoredPosition = p.position;
        p.rect->sizeDelta = p.size;
        p.rect->Object().GetTransform().SetLocalScale(p.scale);
    }
    upright_.clear();
}

void LandscapeLayout::Remember(engine::ui::RectTransform& rect) {
    upright_.push_back({rect, rect.anchorMin, rect.anchorMax, rect.anchoredPosition, rect.sizeDelta,
                        rect.Object().GetTransform().LocalScale().y});
}

void LandscapeLayout::KeepInside(engine::ui::RectTransform& rect, const engine::Rect& parent,
                                 const engine::Rect& panel) {
    engine::Transform& t = rect.Object().GetTransform();
    const float scale = t.LocalScale().y;
    // A margin from the screen's edges, so that nothing sits on them.
    const float room = panel.height - 2 * kMargin;
    const float height = rect.sizeDelta.y * scale;
    const float fit = height > room && height > 0 ? scale * room / height : scale;
    const float drawn = rect.sizeDelta.y * fit;
    const float anchorY = parent.y + rect.anchorMin.y * parent.height;
    const float centre =
        std::clamp(anchorY + rect.anchoredPosition.y, panel.y + kMargin + drawn / 2,
                   panel.y + panel.height - kMargin - drawn / 2);
    rect.anchoredPosition.y = centre - anchorY;
    t.SetLocalScale(fit);
}

// The cards a shade holds over the whole screen (a pause card, a prompt) stay on the screen too.
void LandscapeLayout::FitCards(const engine::Rect& panel) {
    const engine::Screen& screen = GetEngine().screen;
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        engine::GameObject& shade = Object().Child(i);
        auto* cover = shade.GetComponent<engine::ui::RectTransform>();
        if (shade.name == "SafeArea" || !cover || cover->anchorMin.x != 0 ||
            cover->anchorMin.y != 0 || cover->anchorMax.x != 1 || cover->anchorMax.y != 1)
            continue;
        const engine::Rect parent = engine::ui::ResolveRect(shade, screen);
        for (std::size_t k = 0; k < shade.ChildCount(); ++k) {
            auto* card = shade.Child(k).GetComponent<engine::ui::RectTransform>();
            if (!card || card->anchorMin.x != card->anchorMax.x ||
                card->anchorMin.y != card->anchorMax.y)
                continue;
            Remember(*card);
            KeepInside(*card, parent, panel);
        }
    }
}

bool LandscapeLayout::GoesLeft(const engine::GameObject& piece) const {
    return std::any_of(leftColumn.begin(), leftColumn.end(),
                       [&piece](const auto& ref) { return ref.Get() == &piece; });
}

void LandscapeLayout::Fold(const engine::Rect& panel) {
    engine::GameObject* safeArea = Object().FindChild("SafeArea");
    const float half = kUprightPanelHeight / 2;
    std::vector<engine::ui::RectTransform*> pieces;
    for (std::size_t i = 0; i < safeArea->ChildCount(); ++i) {
        auto* rect = safeArea->Child(i).GetComponent<engine::ui::RectTransform>();
        // Stretched pieces (backgrounds, shades) cover the panel whatever its shape.
        if (rect && rect->anchorMin.x == rect->anchorMax.x &&
            rect->anchorMin.y == rect->anchorMax.y)
            pieces.push_back(rect);
    }
    // The top row (a back arrow, a title, the coin balance) stays across the whole width; each
    // column starts below the part of it that lies over that column.
    float below[2] = {0, 0};
    std::vector<engine::ui::RectTransform*> folded;
    for (engine::ui::RectTransform* rect : pieces) {
        const float depth = -rect->anchoredPosition.y + rect->sizeDelta.y / 2;
        if (rect->anchorMin.y < 1 || depth > kTopRowDepth || GoesLeft(rect->Object())) {
            folded.push_back(rect);
            continue;
        }
        const float x = rect->anchorMin.x * panel.width + rect->anchoredPosition.x;
        if (x - rect->sizeDelta.x / 2 < panel.width / 2) below[0] = std::max(below[0], depth);
        if (x + rect->sizeDelta.x / 2 > panel.width / 2) below[1] = std::max(below[1], depth);
    }
    std::vector<engine::ui::RectTransform*> columns[2];
    for (engine::ui::RectTransform* rect : folded) {
        Remember(*rect);
        const engine::Vec2 a = rect->anchorMin;
        const engine::Vec2 at = rect->anchoredPosition;
        const float centre = a.y * kUprightPanelHeight + at.y;
        const bool sentLeft = centre <= half && GoesLeft(rect->Object());
        const bool upper = centre > half || sentLeft;
        engine::Vec2 anchor{(upper ? 0.0f : 0.5f) + a.x * 0.5f, 0};
        engine::Vec2 position = at;
        if (sentLeft) {  // from the lower half to the left column: as high above its foot
            position.y = centre;
        } else if (upper && a.y >= 0.75f) {  // placed from the top: from the left column's top
            anchor.y = 1;
            position.y = at.y + (a.y - 1) * kUprightPanelHeight;
        } else if (!upper && a.y <= 0.25f) {  // placed from the bottom: from the right one's
            anchor.y = 0;
            position.y = at.y + a.y * kUprightPanelHeight;
        } else {  // placed from the middle: above the left column's foot, below the right's top
            anchor.y = upper ? 0.0f : 1.0f;
            position.y = centre - half;
        }
        rect->anchorMin = rect->anchorMax = anchor;
        rect->anchoredPosition = position;
        columns[upper ? 0 : 1].push_back(rect);
    }
    for (int c = 0; c < 2; ++c)
        FitColumn(columns[c],
                  {panel.width * 0.5f * static_cast<float>(c), kMargin, panel.width * 0.5f,
                   panel.height - 2 * kMargin - (below[c] > 0 ? below[c] : 0)},
                  panel.height);
}

// Moves a column's pieces together into the middle of `room` (panel units, from the panel's
// foot), shrinking them together about the column's middle when they are taller than the room.
void LandscapeLayout::FitColumn(const std::vector<engine::ui::RectTransform*>& pieces,
                                const engine::Rect& room, float panelHeight) {
    if (pieces.empty() || room.height <= 0) return;
    // A list scrolling up and down keeps its content's size and shows less of it at a time.
    for (auto* r : pieces)
        if (const auto* view = r->Object().GetComponent<engine::ui::ScrollView>();
            view && view->vertical && !view->horizontal && r->sizeDelta.y > room.height)
            r->sizeDelta.y = room.height;
    const auto centreOf = [panelHeight](const engine::ui::RectTransform& r) {
        return r.anchorMin.y * panelHeight + r.anchoredPosition.y;
    };
    const auto halfHeightOf = [](const engine::ui::RectTransform& r) {
        return r.sizeDelta.y * r.Object().GetTransform().LocalScale().y / 2;
    };
    float low = room.y + room.height, high = room.y;
    for (const auto* r : pieces) {
        low = std::min(low, centreOf(*r) - halfHeightOf(*r));
        high = std::max(high, centreOf(*r) + halfHeightOf(*r));
    }
    const float tall = high - low;
    const float fit = tall > room.height ? room.height / tall : 1.0f;
    // The group stands in the middle of its room: a column reads as one block.
    const float foot = room.y + (room.height - tall * fit) / 2;
    const float middleX = room.x + room.width / 2;
    for (auto* r : pieces) {
        engine::Transform& t = r->Object().GetTransform();
        const float centre = foot + (centreOf(*r) - low) * fit;
        r->anchoredPosition.y = centre - r->anchorMin.y * panelHeight;
        const float x = r->anchorMin.x * (room.width * 2) + r->anchoredPosition.x;
        r->anchoredPosition.x += (middleX + (x - middleX) * fit) - x;
        t.SetLocalScale(t.LocalScale().y * fit);
    }
}

}  // namespace scenes::widgets
