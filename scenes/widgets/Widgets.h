#pragma once
// The widgets every screen is made of (the level's HUD and panels, the home screen, the meta
// screens): rectangles placed against an anchor of their parent, labels, flat rounded panels and
// big buttons, in one palette. Sizes are reference pixels of the 1080 x 1920 portrait canvas.
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace scenes::widgets {

// Where a rectangle sits: one anchor point of the parent, an offset from it and a size.
struct Place {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 offset{};
    engine::Vec2 size{100, 100};
};

// White labels read on the action colours at 4.5 : 1 or better; titles read on the sky.
inline constexpr engine::Color kInk{0.16f, 0.12f, 0.28f, 1};     // dark text on light cards
inline constexpr engine::Color kCard{1, 0.97f, 0.93f, 1};        // panel bodies
inline constexpr engine::Color kDim{0.1f, 0.06f, 0.18f, 0.55f};  // behind a modal panel
inline constexpr engine::Color kPink{0.8f, 0.16f, 0.45f, 1};     // the main action
inline constexpr engine::Color kTeal{0.04f, 0.5f, 0.5f, 1};      // secondary actions
inline constexpr engine::Color kGold{1, 0.78f, 0.2f, 1};         // coins and rewards
inline constexpr engine::Color kPlum{0.45f, 0.32f, 0.62f, 1};    // quiet actions
inline constexpr engine::Color kTitle{0.72f, 0.1f, 0.4f, 1};     // screen titles on the sky

// How far apart two colours read, from 1 (the same) to 21 (black on white), as the web's
// accessibility rules measure it; the alpha of both is ignored.
[[nodiscard]] float ContrastRatio(engine::Color a, engine::Color b);
// The label colour that reads best on a button of `color`: white where it reads, ink otherwise.
[[nodiscard]] engine::Color LabelColorOn(engine::Color color);

// A child with a rectangle at `place`.
engine::GameObject& MakeRect(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                             const Place& place);
// A rectangle covering its whole parent (the screen, for a root).
engine::GameObject& MakeFill(engine::Engine& e, engine::GameObject* parent,
                             const std::string& name);
// A flat rounded panel of one colour.
engine::GameObject& MakePanel(engine::Engine& e, engine::GameObject& parent,
                              const std::string& name, const Place& place, engine::Color color);
engine::ui::Text& MakeLabel(engine::Engine& e, engine::GameObject& parent, const std::string& name,
                            const Place& place, const std::string& text, float fontSize,
                            engine::Color color = engine::Color::White());
// The font size of a button's label: large for the thumb's eye, but small enough that the label
// keeps clear of the button's ends.
[[nodiscard]] float ButtonLabelSize(engine::Vec2 button, const std::string& label);
// A coloured button with a centred label (at most `fontSize`, when given), its click bound to
// `onClick` as the scene binds it.
engine::ui::Button& MakeButton(engine::Engine& e, engine::GameObject& parent,
                               const std::string& name, const Place& place,
                               const std::string& label, engine::Color color,
                               engine::Callback<> onClick, float fontSize = 0);
// A badge with a coin and the balance beside it; returns the balance's label.
engine::ui::Text& MakeCoinBadge(engine::Engine& e, engine::GameObject& parent, const Place& place);
// Rows measured from the top of a screen's safe-area panel. On the reference screen the panel
// ends below the banner strip, 120 units under the screen's top edge.
inline constexpr float kTopRowY = -130;
// A screen's root: a canvas over the whole screen with its safe-area panel (see FitToSafeArea).
engine::GameObject& MakeScreen(engine::Engine& e, const std::string& name);
// Gives `canvas` its "SafeArea" panel and the CanvasHelper that keeps the panel on the screen's
// safe area less the banner strip at the top. A screen's buttons, labels and cards go in the
// panel, so that no notch, rounded corner or banner covers them; only what covers the whole screen
// (backgrounds, the shade behind a modal card) stays on the canvas. Add anything that must draw
// below the content to the canvas before this.
engine::GameObject& FitToSafeArea(engine::Engine& e, engine::GameObject& canvas);
// The safe-area panel of a canvas made by MakeScreen or FitToSafeArea.
[[nodiscard]] engine::GameObject& SafeArea(engine::GameObject& canvas);
// A scene binding that shows or hides `target`.
[[nodiscard]] engine::Callback<> SetActiveBinding(engine::GameObject& target, bool active);
// A scene binding that plays the click and loads `scene` (a plain link between two screens).
[[nodiscard]] engine::Callback<> OpenSceneBinding(const std::string& scene);

}  // namespace scenes::widgets
