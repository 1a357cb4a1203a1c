#pragma once
// The skin screen's shared purchase prompt: a message, and one confirm button whose label and
// action the screen sets for each prompt. It has no behaviour of its own; the scene closes it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class ConfirmationPanel : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::ui::Text> textMesh;          // the message
    engine::Ref<engine::ui::Text> confirmButtonTxt;  // the confirm button's label
    engine::Ref<engine::GameObject> confirmButton;   // carries the button
};
