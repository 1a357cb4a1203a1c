/*
 * Builds the rectangles, panels, labels and buttons the screens are put together from. MakeRect
 * pins a child to one anchor point, while MakeFill stretches a child over its parent. MakePanel
 * and MakeLabel add a component to what MakeRect returns, and MakeButton stacks a Button and a
 * label on a panel. The builders return references to what they made, so callers can add
 * components or bindings.
 */
#include "scenes/game/hud/HudWidgets.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace scenes::game::hud {

using engine::GameObject;

// Takes the smaller of a size by height and a size by width. "WATCH VIDEO" on a 700 by 170 button
// gives 71.4 by height but 560 / (0.72 * 11), about 70.7, by width, so the width decides; "RESUME"
// on 600 by 160 stays at 67.2, set by the height.
float ButtonLabelSize(engine::Vec2 button, const std::string& label) {
    constexpr float kLabelShare = 0.42f;  // of the button's height, reads at arm's length
    constexpr float kTextWidth = 0.8f;    // of the button's width: room at both ends
    constexpr float kCapWidth = 0.72f;    // a bold capital's width, in font sizes
    // An empty label counts as one letter, which keeps the divisor below from being zero. The size
    // is in bytes, so a letter outside ASCII counts more than once and makes the text smaller.
    const float letters = static_cast<float>(std::max<std::size_t>(label.size(), 1));
    return std::min(button.y * kLabelShare, button.x * kTextWidth / (kCapWidth * letters));
}

GameObject& MakeRect(engine::Engine& e, GameObject& parent, const std::string& name,
                     const Place& place) {
    GameObject& o = e.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    // With both anchors on one point, the size below is the object's own and doesn't stretch with
    // the parent.
    rect.anchorMin = place.anchor;
    rect.anchorMax = place.anchor;
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = place.offset;
    rect.sizeDelta = place.size;
    return o;
}

GameObject& MakeFill(engine::Engine& e, GameObject* parent, const std::string& name) {
    GameObject& o = e.CreateObject(name, parent);
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    // The anchors span the whole parent and this size is added to that span, so zero means an
    // exact fill.
    rect.sizeDelta = {0, 0};
    return o;
}

GameObject& MakePanel(engine::Engine& e, GameObject& parent, const std::string& name,
                      const Place& place, engine::Color color) {
    GameObject& o = MakeRect(e, parent, name, place);
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    image.rounded = true;
    return o;
}

engine::ui::Text& MakeLabel(engine::Engine& e, GameObject& parent, const std::string& name,
                            const Place& place, const std::string& text, float fontSize,
                            engine::Color color) {
    auto& label = MakeRect(e, parent, name, place).AddComponent<engine::ui::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::ui::Button& MakeButton(engine::Engine& e, GameObject& parent, const std::string& name,
                               const Place& place, const std::string& label, engine::Color color,
                               engine::Callback<> onClick) {
    GameObject& o = MakePanel(e, parent, name, place, color);
    auto& button = o.AddComponent<engine::ui::Button>();
    button.BindInScene(std::move(onClick));
    MakeLabel(e, o, "Label", {{0.5f, 0.5f}, {}, place.size}, label,
              ButtonLabelSize(place.size, label));
    return button;
}

engine::Callback<> SetActiveBinding(GameObject& target, bool active) {
    // The callback outlives this call, so it keeps its own Ref instead of the reference parameter.
    const engine::Ref<GameObject> ref = target;
    return engine::Callback<>::Lambda([ref, active] { ref->SetActive(active); }, &target,
                                      active ? "SetActiveTrue" : "SetActiveFalse");
}

}  // namespace scenes::game::hud
