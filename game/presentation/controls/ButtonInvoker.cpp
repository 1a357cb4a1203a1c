/*
 * Makes one button click a list of others; old listeners are removed first, so enabling again does
 * not stack a second invoke.
 */
#include "game/presentation/controls/ButtonInvoker.h"

#include "engine/GameObject.h"

void ButtonInvoker::OnEnabled() {
    auto* own = GetComponent<engine::ui::Button>();
    if (!own) return;
    own->RemoveAllListeners();
    own->AddListener(ENGINE_BIND(this, ButtonInvoker::invoke));
}

void ButtonInvoker::invoke() {
    for (auto& button : _buttons)
        if (button) button->Click();
}
