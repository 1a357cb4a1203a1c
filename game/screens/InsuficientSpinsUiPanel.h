#pragma once
// The spin screen's notice for a player with no spin left: a message, a close button and, when a
// rewarded video is ready, a button that watches one for a spin. The scene wires both buttons.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class InsuficientSpinsUiPanel : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> watchVideoButton;
};
