/*
 * Keeps one hidden pill with a label and shows it for a fixed time on the engine's clock. Show
 * writes the text, sets a deadline and activates the object; OnFrame compares the clock with the
 * deadline and deactivates it.
 */
#include "scenes/widgets/Toast.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::widgets {

void Toast::OnFrame() {
    if (GetEngine().GetTime().Now() >= hideAt_) Object().SetActive(false);
}

void Toast::Show(const std::string& text) {
    if (label) label->text = text;
    // Set anew at each call, so a Show while the note is up replaces the text and restarts the
    // full 2.5 seconds.
    hideAt_ = GetEngine().GetTime().Now() + kShowSeconds;
    Object().SetActive(true);
}

Toast& MakeToast(engine::Engine& e, engine::GameObject& parent, float fromBottom) {
    engine::GameObject& pill = MakePanel(
        e, parent, "Toast", {{0.5f, 0}, {0, fromBottom}, {940, 170}}, {0.1f, 0.06f, 0.18f, 0.9f});
    pill.GetComponent<engine::ui::Image>()->pointerTarget = false;
    auto& toast = pill.AddComponent<Toast>();
    auto& label = MakeLabel(e, pill, "ToastText", {{0.5f, 0.5f}, {}, {880, 150}}, "", 46);
    label.pointerTarget = false;
    toast.label = label;
    pill.SetActive(false);
    return toast;
}

Toast* FindToast(engine::Engine& e) {
    return e.FindObjectOfType<Toast>(true);
}

}  // namespace scenes::widgets
