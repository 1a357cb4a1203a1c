#pragma once
// Shows and hides the on-screen log: the backquote key or F1 flips it, and a launch asked to show
// it (--show-log) starts with it shown. Hiding only hides the label: the log overlay beside it
// keeps collecting, so the last lines are there the moment it is shown again. SAVE REPLAY sits on
// the strip while it shows.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LogOverlayToggle : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::ui::Text> label;         // the overlay's label
    engine::Ref<engine::ui::Image> backing;      // drawn behind the label, shown with it
    engine::Ref<engine::ui::Button> saveReplay;  // SAVE REPLAY, shown with the label

    void OnFrame() override;

    void SetShown(bool shown);
    [[nodiscard]] bool Shown() const;
};
