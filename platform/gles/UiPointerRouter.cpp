/*
 * Turns a pointer's press, moves and release into button clicks, slider values, scroll drags and
 * listener events. Press finds the node that is hit and keeps references to the nearest widgets on
 * its parent chain; Move and Release act on those wherever the pointer goes, and do nothing when
 * no press is held. Nodes are looked up by object in the list passed to each call, so a widget
 * that has moved since the press is tested at its new place.
 */
#include "platform/gles/UiPointerRouter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/gles/UiColors.h"

namespace platform::gles {

using engine::GameObject;
using engine::Vec2;
using engine::ui::PointerEventType;

namespace {

// Something the player can see and so aim at; see-through images and empty texts do not count.
bool IsTarget(const GameObject& o) {
    if (const auto* image = o.GetComponent<engine::ui::Image>();
        image && image->Enabled() && image->pointerTarget && (image->color.a > 0 || image->sprite))
        return true;
    if (const auto* text = o.GetComponent<engine::ui::Text>();
        text && text->Enabled() && text->pointerTarget && !text->text.empty())
        return true;
    // These count by being there, even with nothing drawn on them, so the gaps between a scroll
    // view's items can be grabbed.
    return o.GetComponent<engine::ui::Button>() || o.GetComponent<engine::ui::Slider>() ||
           o.GetComponent<engine::ui::ScrollView>() ||
           o.GetComponent<engine::ui::PointerEventListener>();
}

// Climbs from the hit object through its parents, so a press on a label inside a button finds the
// button. A disabled component is passed over and the search goes on upward.
template <class T>
T* Nearest(GameObject* o) {
    for (; o; o = o->Parent())
        if (T* t = o->GetComponent<T>(); t && t->Enabled()) return t;
    return nullptr;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Matches anywhere in the name and in any letter case, so GoBack and onBackPressed both count.
bool MentionsBack(std::string_view name) {
    std::string lower(name);
    // The parameter is unsigned because tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("back") != std::string::npos;
}

}  // namespace

const UiNode* UiPointerRouter::Find(const std::vector<UiNode>& nodes,
                                    const GameObject* object) const {
    if (!object) return nullptr;
    for (const UiNode& n : nodes)
        if (n.object == object) return &n;
    return nullptr;
}

bool UiPointerRouter::OverPressed(const std::vector<UiNode>& nodes, Vec2 pixel) const {
    const UiNode* node = Find(nodes, target_.Get());
    return node && HitTest(*node, pixel);
}

engine::ui::PointerEventData UiPointerRouter::Event(const std::vector<UiNode>& nodes,
                                                    Vec2 pixel) const {
    const UiNode* node = Find(nodes, target_.Get());
    // A missing node or a scale that is not positive counts as 1, which keeps the division valid.
    // At scale 2, a move from pixel 100 to 110 reports position 55 and delta 5.
    const float sx = node && node->toPixels.ScaleX() > 0 ? node->toPixels.ScaleX() : 1;
    const float sy = node && node->toPixels.ScaleY() > 0 ? node->toPixels.ScaleY() : 1;
    return {{pixel.x / sx, pixel.y / sy},
            {(pixel.x - lastPixel_.x) / sx, (pixel.y - lastPixel_.y) / sy}};
}

bool UiPointerRouter::Press(const std::vector<UiNode>& nodes, Vec2 pixel) {
    *this = UiPointerRouter{};
    if (const UiNode* found = PressTarget(nodes, pixel)) {
        GameObject* hit = found->object;
        button_ = Nearest<engine::ui::Button>(hit);
        slider_ = Nearest<engine::ui::Slider>(hit);
        listener_ = Nearest<engine::ui::PointerEventListener>(hit);
        // A slider takes the gesture from a scroll view around it; otherwise dragging the knob
        // would scroll the view as well.
        scroll_ = slider_ ? nullptr : Nearest<engine::ui::ScrollView>(hit);
        if (!button_ && !slider_ && !listener_ && !scroll_) return false;
        // The node the pointer is checked against: the widget's own object.
        GameObject* owner = button_     ? &button_->Object()
                            : slider_   ? &slider_->Object()
                            : listener_ ? &listener_->Object()
                                        : &scroll_->Object();
        // With several widgets found, the button's object decides what counts as inside, then the
        // slider's, the listener's and the scroll view's.
        target_ = owner;
        holding_ = true;
        over_ = true;
        pressPixel_ = lastPixel_ = pixel;
        if (auto* l = listener_.Get()) l->Fire(PointerEventType::Pressed);
        // The value jumps to the pressed spot at once, without waiting for a move.
        UpdateSlider(nodes, pixel);
        return true;
    }
    return false;
}

bool UiPointerRouter::Move(const std::vector<UiNode>& nodes, Vec2 pixel) {
    if (!holding_) return false;
    if (auto* scroll = scroll_.Get()) {
        // Once past the threshold the gesture stays a drag: the click is lost even if the pointer
        // returns to where it started.
        if (!dragging_ && Distance(pixel, pressPixel_) > kDragThreshold) {
            dragging_ = true;
            clickCancelled_ = true;
            scroll->BeginDrag(Event(nodes, pixel));
        }
        if (dragging_) scroll->Drag(Event(nodes, pixel));
    }
    const bool inside = OverPressed(nodes, pixel);
    // Fires only when the pointer crosses the edge, not on every move.
    if (auto* l = listener_.Get(); l && inside != over_)
        l->Fire(inside ? PointerEventType::Enters : PointerEventType::Leaves);
    over_ = inside;
    UpdateSlider(nodes, pixel);
    // Set last, because Event measures its delta from the previous position.
    lastPixel_ = pixel;
    return true;
}

bool UiPointerRouter::Release(const std::vector<UiNode>& nodes, Vec2 pixel) {
    if (!holding_) return false;
    // A last move brings the slider, the drag and over_ up to the release point before the click
    // is decided.
    Move(nodes, pixel);
    // Move has just set lastPixel_ to this pixel, so the end of the drag carries a zero delta.
    if (auto* scroll = scroll_.Get(); scroll && dragging_) scroll->EndDrag(Event(nodes, pixel));
    const bool click = over_ && !clickCancelled_;
    // Take everything first: a listener may load a scene or destroy the widgets.
    UiPointerRouter done = std::move(*this);
    *this = UiPointerRouter{};
    if (auto* l = done.listener_.Get()) {
        l->Fire(PointerEventType::Released);
        if (click) l->Fire(PointerEventType::Clicked);
    }
    // The button is looked up and checked after the listener has run, so a listener that disables
    // it also stops its click.
    if (auto* b = done.button_.Get(); b && click && b->interactable && b->IsActiveAndEnabled())
        b->Click();
    return true;
}

void UiPointerRouter::UpdateSlider(const std::vector<UiNode>& nodes, Vec2 pixel) {
    auto* slider = slider_.Get();
    const UiNode* node = slider ? Find(nodes, &slider->Object()) : nullptr;
    if (!node || !node->rect.width) return;
    const auto inverse = node->toPixels.Inverse();
    if (!inverse) return;
    const Vec2 local = inverse->Apply(pixel);
    const SliderTravel travel = KnobTravel(node->rect);
    // For a travel from 25 of length 170, local x 110 gives 0.5, which is 5 on a range of 0 to 10.
    // A slider too narrow for its knob to move goes to its maximum.
    const float t =
        travel.length > 0 ? engine::Clamp01((local.x - travel.from) / travel.length) : 1.0f;
    slider->SetValue(slider->minValue + (slider->maxValue - slider->minValue) * t);
}

// Searched from the end, so where nodes overlap the later one in the list takes the press.
const UiNode* PressTarget(const std::vector<UiNode>& nodes, Vec2 pixel) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        if (HitTest(*it, pixel) && IsTarget(*it->object)) return &*it;
    return nullptr;
}

// Sliding off the button gives null and sliding back gives the button again, but a started drag
// ends it until the next press.
const GameObject* UiPointerRouter::PressedButtonObject() const {
    const auto* b = button_.Get();
    if (!holding_ || !over_ || clickCancelled_ || !b || !b->interactable) return nullptr;
    return &b->Object();
}

// Goes by the names of a button's listeners, not by its label, and takes the first match in list
// order among buttons that can be pressed now.
engine::ui::Button* FindBackButton(const std::vector<UiNode>& nodes) {
    for (const UiNode& n : nodes) {
        auto* b = n.object->GetComponent<engine::ui::Button>();
        if (!b || !b->interactable || !b->IsActiveAndEnabled()) continue;
        for (const auto* list : {&b->SceneListeners(), &b->CodeListeners()})
            for (const auto& cb : list->Listeners())
                if (MentionsBack(cb.Name())) return b;
    }
    return nullptr;
}

}  // namespace platform::gles
