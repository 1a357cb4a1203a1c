/*
 * Builds the store's cards and its thank-you note out of engine objects and leaves the handling of
 * a choice to the callback passed in. Card lays the common ground (canvas, shade, press blocker,
 * panel), and the two card builders fill the panel with Label and Button. Each builder returns the
 * canvas root, and destroying that is how the caller takes the whole card down. Positions are
 * offsets from the parent's middle, with negative y lower on the screen.
 */
#include "platform/simstore/StoreCardView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace platform::simstore {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

constexpr int kAboveEverything = 1000;
constexpr Color kStoreGreen{0.05f, 0.6f, 0.4f, 1};

// Sets position and size alone and leaves the anchors at their defaults; Stretch is the
// counterpart for objects that must follow the size of their parent.
engine::ui::RectTransform& Place(GameObject& o, Vec2 position, Vec2 size) {
    auto& r = o.AddComponent<engine::ui::RectTransform>();
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

// Anchors at opposite corners with no extra size make the object exactly as large as its parent,
// whatever the screen's shape.
void Stretch(GameObject& o) {
    auto& r = o.AddComponent<engine::ui::RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
}

// The 820 width leaves 60 on each side of the 940 panel. The height follows the font: size 60 gets
// a box 84 high.
void Label(engine::Engine& e, GameObject& parent, const std::string& text, Vec2 position,
           float size, Color colour) {
    GameObject& o = e.CreateObject("Text", &parent);
    Place(o, position, {820, size * 1.4f});
    auto& t = o.AddComponent<engine::ui::Text>();
    t.text = text;
    t.fontSize = size;
    t.color = colour;
}

// The operation names both the object and its callback, and it is the name the driver taps, so
// renaming one breaks scripts that use it. The object is also handed to the callback along with
// the press.
void Button(engine::Engine& e, GameObject& parent, const char* operation, const std::string& text,
            Vec2 position, Vec2 size, Color colour, std::function<void()> press,
            float labelSize = 48) {
    GameObject& o = e.CreateObject(operation, &parent);
    Place(o, position, size);
    auto& img = o.AddComponent<engine::ui::Image>();
    img.color = colour;
    img.rounded = true;
    o.AddComponent<engine::ui::Button>().AddListener(
        engine::Callback<>::Lambda(std::move(press), &o, operation));
    Label(e, o, text, {0, 0}, labelSize, Color::White());
}

// The canvas, the shade and the white panel; returns the panel.
GameObject& Card(engine::Engine& e, GameObject*& root, float panelHeight) {
    // The caller needs two objects: the panel to fill, which is returned, and the root to hand on,
    // which goes out through this parameter.
    root = &e.CreateObject("StoreCard");
    e.DontDestroyOnLoad(*root);
    auto& canvas = root->AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = kAboveEverything;
    canvas.referenceResolution = engine::ui::ReferenceFor(e.screen);
    Stretch(*root);
    GameObject& shade = e.CreateObject("Shade", root);
    Stretch(shade);
    shade.AddComponent<engine::ui::Image>().color = {0, 0, 0, 0.6f};
    // Takes the presses meant for the screen below: the store's flow blocks the app. A button of
    // its own, without a picture, so the shade is drawn as a plain veil over the whole screen.
    GameObject& blocker = e.CreateObject("ShadeBlocker", &shade);
    Stretch(blocker);
    blocker.AddComponent<engine::ui::Button>().AddListener(
        engine::Callback<>::Lambda([] {}, &blocker, "StoreCardShade"));
    GameObject& panel = e.CreateObject("Panel", root);
    Place(panel, {0, 0}, {940, panelHeight});
    auto& img = panel.AddComponent<engine::ui::Image>();
    img.color = Color::White();
    img.rounded = true;
    return panel;
}

}  // namespace

// Builds its own canvas instead of using Card, whose blocker would stop the game from being played
// while the note is up.
GameObject& BuildThanksNote(engine::Engine& e) {
    GameObject& root = e.CreateObject("StoreThanks");
    e.DontDestroyOnLoad(root);
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortOrder = kAboveEverything;
    canvas.referenceResolution = engine::ui::ReferenceFor(e.screen);
    Stretch(root);
    GameObject& note = e.CreateObject("Note", &root);
    Place(note, {0, -520}, {760, 150});
    auto& img = note.AddComponent<engine::ui::Image>();
    img.color = {0.12f, 0.12f, 0.18f, 0.92f};
    img.rounded = true;
    // Both the picture here and the text below give up pointer events; leaving either as a target
    // could swallow a press meant for the game.
    img.pointerTarget = false;
    GameObject& text = e.CreateObject("Text", &note);
    Place(text, {0, 0}, {700, 80});
    auto& t = text.AddComponent<engine::ui::Text>();
    t.text = "Thanks for rating!";
    t.fontSize = 52;
    t.color = Color::White();
    t.pointerTarget = false;
    return root;
}

GameObject& BuildUpdateCard(engine::Engine& e, const std::string& version,
                            std::function<void(bool)> answer) {
    // Card sets this before it returns, so the reference at the end is never taken from null.
    GameObject* root = nullptr;
    GameObject& panel = Card(e, root, 720);
    const Color ink{0.15f, 0.15f, 0.2f, 1};
    Label(e, panel, "Update available", {0, 250}, 64, ink);
    Label(e, panel, "Version " + version + " of the game is ready.", {0, 130}, 42, ink);
    Label(e, panel, "Update now to keep playing.", {0, 60}, 42, ink);
    // Each button's lambda holds its own copy of the callback, since both outlive this call.
    Button(e, panel, "StoreUpdateNow", "Update", {0, -110}, {600, 150}, kStoreGreen,
           [answer] { answer(true); });
    Button(e, panel, "StoreUpdateLater", "Not now", {0, -270}, {600, 120}, {0.6f, 0.6f, 0.65f, 1},
           [answer] { answer(false); });
    return *root;
}

GameObject& BuildReviewCard(engine::Engine& e, std::function<void(int)> answer) {
    GameObject* root = nullptr;
    GameObject& panel = Card(e, root, 680);
    const Color ink{0.15f, 0.15f, 0.2f, 1};
    Label(e, panel, "Enjoying the game?", {0, 230}, 60, ink);
    Label(e, panel, "Tap a star to rate it.", {0, 130}, 42, ink);
    static constexpr const char* kStars[] = {"StoreRate1", "StoreRate2", "StoreRate3", "StoreRate4",
                                             "StoreRate5"};
    // Centres run from -340 to 340 in steps of 170, so stars 150 wide stand 20 apart and the outer
    // edges, at 415, stay inside the panel's 470. The index is captured by value, and star i
    // reports i + 1: the third, i = 2, answers 3.
    for (int i = 0; i < 5; ++i)
        Button(
            e, panel, kStars[i], "\u2605", {-340.0f + 170.0f * static_cast<float>(i), -10},
            {150, 150}, {1, 0.72f, 0.1f, 1}, [answer, i] { answer(i + 1); }, 100);
    // Zero is the dismissal value that AnswerReview tells apart from a rating.
    Button(e, panel, "StoreNotNow", "Not now", {0, -210}, {600, 120}, {0.6f, 0.6f, 0.65f, 1},
           [answer] { answer(0); });
    return *root;
}

}  // namespace platform::simstore
