#pragma once
// A short note at the foot of a screen that answers a press with nothing else to show (a locked
// level, a page handed to the browser): it shows for a moment and goes, and takes no presses.
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::widgets {

class Toast : public engine::Component {
  public:
    static constexpr double kShowSeconds = 2.5;

    // ---- scene fields ----
    engine::Ref<engine::ui::Text> label;

    // ---- lifecycle ----
    void OnFrame() override;

    // ---- operations ----
    void Show(const std::string& text);

  private:
    double hideAt_ = 0;
};

// A hidden note `fromBottom` reference pixels above the bottom of `parent` (a screen's safe-area
// panel), clear of the buttons there.
Toast& MakeToast(engine::Engine& e, engine::GameObject& parent, float fromBottom = 250);
// The first note of the loaded scenes, or null.
[[nodiscard]] Toast* FindToast(engine::Engine& e);

}  // namespace scenes::widgets
