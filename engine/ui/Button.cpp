/*
 * Runs a button's clicks and finds listeners by name; the click time is stored first, so a
 * listener already reads the new one.
 */
#include "engine/ui/Button.h"

#include "engine/Engine.h"

namespace engine::ui {

void Button::Click() {
    lastClick_ = GetEngine().GetTime().Now();
    sceneListeners_.Raise();
    codeListeners_.Raise();
}

bool Button::CallsOperation(std::string_view name) const {
    for (const Event<>* list : {&sceneListeners_, &codeListeners_})
        for (const auto& cb : list->Listeners())
            if (cb.Name() == name) return true;
    return false;
}

}  // namespace engine::ui
