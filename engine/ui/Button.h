#pragma once
// A button. Its click list holds the listeners bound in the scene and, apart, those added by code;
// a click calls the scene's first, then the code's, each in the order added. Every listener keeps
// the name of the operation it calls, so a test can find the button by it.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

class Button : public Component {
public:
    bool interactable = true;

    // scene side
    void BindInScene(Callback<> listener) { sceneListeners_.Register(std::move(listener)); }
    // code side
    void AddListener(Callback<> listener) { codeListeners_.Register(std::move(listener)); }
    void RemoveListener(const Callback<>& listener) { codeListeners_.Deregister(listener); }
    // Removes the code's listeners; the scene's stay.
    void RemoveAllListeners() { codeListeners_.Clear(); }

    // As if the player pressed it (also when not interactable: the caller decided).
    void Click();
    [[nodiscard]] bool CallsOperation(std::string_view name) const;
    [[nodiscard]] bool HasListeners() const { return !sceneListeners_.Empty() || !codeListeners_.Empty(); }
    [[nodiscard]] const Event<>& SceneListeners() const { return sceneListeners_; }
    [[nodiscard]] const Event<>& CodeListeners() const { return codeListeners_; }

    // Press feedback for the renderer: seconds since the last click.
    [[nodiscard]] double LastClickTime() const { return lastClick_; }

private:
    Event<> sceneListeners_;
    Event<> codeListeners_;
    double lastClick_ = -1;
};

}  // namespace engine::ui
