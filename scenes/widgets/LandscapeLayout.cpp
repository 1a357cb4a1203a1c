#include "scenes/widgets/LandscapeLayout.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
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
    auto* canvas = GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    // A new size or a new safe area lays the screen out again.
    const engine::Vec2 size{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    if (laidOutFor_ && Same(*laidOutFor_, screen.safeArea) && sizeFor_.x == size.x &&
        sizeFor_.y == size.y)
        return;
    laidOutFor_ = screen.safeArea;
    sizeFor_ = size;
    Restore();
    canvas->referenceResolution = sideways ? kSidewaysReference : kUprightReference;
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
        p.rect->Object().GetTransform().SetLocalScale(p.scale);
    }
    upright_.clear();
}

void LandscapeLayout::Remember(engine::ui::RectTransform& rect) {
    upright_.push_back({rect, rect.anchorMin, rect.anchorMax, rect.anchoredPosition,
                        rect.Object().GetTransform().LocalScale().y});
}

void LandscapeLayout::KeepInside(engine::ui::RectTransform& rect, const engine::Rect& parent,
                                 const engine::Rect& panel) {
    engine::Transform& t = rect.Object().GetTransform();
    const float scale = t.LocalScale().y;
    const float height = rect.sizeDelta.y * scale;
    const float fit = height > panel.height && height > 0 ? scale * panel.height / height : scale;
    const float drawn = rect.sizeDelta.y * fit;
    const float anchorY = parent.y + rect.anchorMin.y * parent.height;
    const float centre = std::clamp(anchorY + rect.anchoredPosition.y, panel.y + drawn / 2,
                                    panel.y + panel.height - drawn / 2);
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

void LandscapeLayout::Fold(const engine::Rect& panel) {
    engine::GameObject* safeArea = Object().FindChild("SafeArea");
    // The panel's children in the panel's own units: the column rectangles start at its foot.
    const engine::Rect local{0, 0, panel.width, panel.height};
    const float half = kUprightPanelHeight / 2;
    for (std::size_t i = 0; i < safeArea->ChildCount(); ++i) {
        engine::GameObject* child = &safeArea->Child(i);
        auto* rect = child->GetComponent<engine::ui::RectTransform>();
        // Stretched pieces (backgrounds, shades) cover the panel whatever its shape.
        if (!rect || rect->anchorMin.x != rect->anchorMax.x ||
            rect->anchorMin.y != rect->anchorMax.y)
            continue;
        Remember(*rect);
        const engine::Vec2 a = rect->anchorMin;
        const engine::Vec2 at = rect->anchoredPosition;
        const float centre = a.y * kUprightPanelHeight + at.y;
        const bool upper =
            centre >= half || std::any_of(leftColumn.begin(), leftColumn.end(),
                                          [child](const auto& ref) { return ref.Get() == child; });
        engine::Vec2 anchor{(upper ? 0.0f : 0.5f) + a.x * 0.5f, 0};
        engine::Vec2 position = at;
        if (upper && a.y >= 0.75f) {  // placed from the top: from the left column's top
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
        KeepInside(*rect, local, local);
    }
}

}  // namespace scenes::widgets
