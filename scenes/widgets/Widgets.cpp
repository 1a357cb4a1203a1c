/*
 * Builds the screens' interface objects from a few layers of helpers. MakeRect and MakeFill create
 * an object with its rectangle, MakePanel and MakeLabel add an image or a text to one, and
 * MakeButton and MakeCoinBadge combine those. A button's label takes its colour from the contrast
 * functions and its size from the button's own. MakeScreen makes a root canvas and hands it to
 * FitToSafeArea, whose panel SafeArea later finds by name. The two binding functions return
 * callbacks that act only when they are invoked.
 */
#include "scenes/widgets/Widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/layout/CanvasHelper.h"
#include "scenes/Feedback.h"
#include "scenes/widgets/LandscapeLayout.h"
#include "scenes/widgets/Pictures.h"

namespace scenes::widgets {

using engine::GameObject;

namespace {

// Turns an sRGB channel from 0 to 1 into linear light: a straight segment near black, a power
// curve above it. 0.5 gives about 0.214.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// The weights add up to 1, so white gives 1 and black gives 0.
float Luminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

}  // namespace

float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter. The 0.05
    // keeps the divisor above zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color LabelColorOn(engine::Color color) {
    constexpr float kReadable = 4.5f;
    // On kGold white reaches only about 1.6 : 1, so a gold button gets ink.
    return ContrastRatio(engine::Color::White(), color) >= kReadable ? engine::Color::White()
                                                                     : kInk;
}

float ButtonLabelSize(engine::Vec2 button, const std::string& label) {
    constexpr float kLabelShare = 0.42f;  // of the button's height, reads at arm's length
    constexpr float kTextWidth = 0.8f;    // of the button's width: room at both ends
    constexpr float kCapWidth = 0.72f;    // a bold capital's width, in font sizes
    // Counts at least one letter, so that an empty label does not divide by zero. The size is in
    // bytes, so a character of several UTF-8 bytes counts as several letters.
    const float letters = static_cast<float>(std::max<std::size_t>(label.size(), 1));
    // The tighter of the two limits wins. On a 400 x 120 button the height allows 50.4; four
    // letters would fit at 111 and so get 50.4, while twelve fit only at 37.
    return std::min(button.y * kLabelShare, button.x * kTextWidth / (kCapWidth * letters));
}

GameObject& MakeRect(engine::Engine& e, GameObject& parent, const std::string& name,
                     const Place& place) {
    GameObject& o = e.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    // Both anchors on one point make sizeDelta the rectangle's own size, whatever the parent's;
    // with the pivot in the middle, the offset places its centre.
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
    // Anchors on opposite corners with no size difference make the rectangle follow its parent's
    // size.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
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
                               engine::Callback<> onClick, float fontSize) {
    GameObject& o = MakePanel(e, parent, name, place, color);
    auto& button = o.AddComponent<engine::ui::Button>();
    button.BindInScene(std::move(onClick));
    AddPressFeedback(o);
    // A font size of 0 or less means the size that fits. A larger one is only an upper limit and
    // never makes the label outgrow its button.
    const float fits = ButtonLabelSize(place.size, label);
    MakeLabel(e, o, "Label", {{0.5f, 0.5f}, {}, place.size}, label,
              fontSize > 0 ? std::min(fontSize, fits) : fits, LabelColorOn(color));
    return button;
}

engine::ui::Text& MakeCoinBadge(engine::Engine& e, GameObject& parent, const Place& place) {
    GameObject& badge = MakePanel(e, parent, "CoinBadge", place, kPlum);
    // The coin, the gaps and the font all scale with the badge's height. At 100 high the coin is
    // 50 wide and spans 12 to 62 from the left edge.
    const float h = place.size.y;
    MakeRect(e, badge, "CoinIcon", {{0, 0.5f}, {h * 0.37f, 0}, {h * 0.5f, h * 0.5f}})
        .AddComponent<engine::ui::Image>()
        .sprite = CoinPicture();
    // A 300 x 100 badge leaves 227. The label ends 10 short of the right edge and so starts at 63,
    // just past the coin.
    const float width = place.size.x - h * 0.73f;  // right of the coin
    auto& coins =
        MakeLabel(e, badge, "CoinText", {{1, 0.5f}, {-width / 2 - h * 0.1f, 0}, {width, h * 0.67f}},
                  "", h * 0.32f);
    coins.align = engine::ui::TextAlign::Right;
    return coins;
}

engine::Callback<> SetActiveBinding(GameObject& target, bool active) {
    const engine::Ref<GameObject> ref = target;
    // The name passed along spells out the argument, so the show and hide bindings of one target
    // can be told apart.
    return engine::Callback<>::Lambda([ref, active] { ref->SetActive(active); }, &target,
                                      active ? "SetActiveTrue" : "SetActiveFalse");
}

GameObject& MakeScreen(engine::Engine& e, const std::string& name) {
    // No backdrop of its own: without a camera the window shows the sky the levels have.
    GameObject& canvas = MakeFill(e, nullptr, name);
    canvas.AddComponent<engine::ui::Canvas>();
    FitToSafeArea(e, canvas);
    return canvas;
}

GameObject& FitToSafeArea(engine::Engine& e, GameObject& canvas) {
    // The panel first: the helper looks for it by name when it is added.
    GameObject& panel = MakeFill(e, &canvas, "SafeArea");
    auto& helper = canvas.AddComponent<CanvasHelper>();
    // The strip from the first frame on, not only from the helper's first tick a frame later:
    // the screen must not open with its top row under the banner and then jump.
    helper.pixMax.y = CanvasHelper::kBannerStrip;
    helper.ApplySafeArea();
    canvas.AddComponent<LandscapeLayout>();
    return panel;
}

GameObject& SafeArea(GameObject& canvas) {
    GameObject* panel = canvas.FindChild("SafeArea");
    // The lookup goes by name, so a renamed panel ends here with an error that tells which canvas
    // was asked.
    if (!panel) throw engine::NullReferenceError("The canvas " + canvas.name + " has no SafeArea.");
    return *panel;
}

engine::Callback<> OpenSceneBinding(const std::string& scene) {
    // The scene's name is captured by value, because the callback outlives the argument. The sound
    // manager and the engine are looked up at the press, so the binding holds on to neither.
    return engine::Callback<>::Lambda(
        [scene] {
            SoundManager::Instance->PlayClickSound();
            engine::Engine::Current().LoadScene(scene);
        },
        nullptr, "Open" + scene);
}

}  // namespace scenes::widgets
