#pragma once
// What every reward screen is framed by: a full-screen canvas on a pale sky, a title bar below
// the banner strip with a back arrow on the left, the screen's title and the coin balance on the
// right. Built from the HUD's widgets so the meta screens and the level read alike.
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "scenes/widgets/Widgets.h"

namespace engine {
class Engine;
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace scenes::menu {

inline constexpr float kTitleRowY = widgets::kTopRowY;  // as in the level

struct MenuFrame {
    engine::GameObject* canvas = nullptr;     // the canvas's safe-area panel, where the rows are
    engine::GameObject* coinBadge = nullptr;  // its first child is the balance
    engine::ui::Text* coins = nullptr;
};

// The canvas, its background and its safe-area panel (widgets::SafeArea).
engine::GameObject& MakeScreenCanvas(engine::Engine& e, const std::string& name);
// The title row in the safe-area panel of `canvas`; the back arrow's click is `onBack`.
MenuFrame BuildTitleBar(engine::Engine& e, engine::GameObject& canvas, const std::string& title,
                        engine::Callback<> onBack);

// A flat picture of one colour, for button states.
[[nodiscard]] std::shared_ptr<const engine::ui::Picture> SolidPicture(const std::string& name,
                                                                      engine::Color color);

}  // namespace scenes::menu
