/*
 * Answers questions about the screen by searching the engine's widgets afresh on each call,
 * keeping nothing between calls. ShownTexts returns copies of the strings, while
 * FindClickableButton returns a pointer to the engine's own button, or null when none fits.
 */
#include "app/core/verbs/UiQueries.h"

#include <algorithm>

namespace app {

std::vector<std::string> ShownTexts(engine::Engine& engine) {
    std::vector<std::string> texts;
    for (const engine::ui::Text* t : engine.FindObjectsOfType<engine::ui::Text>())
        if (t->Enabled()) texts.push_back(t->text);
    return texts;
}

engine::ui::Button* FindClickableButton(
    engine::Engine& engine, const std::function<bool(const engine::ui::Button&)>& match) {
    // `match` runs last, so it sees only buttons that can be pressed.
    for (engine::ui::Button* b : engine.FindObjectsOfType<engine::ui::Button>())
        if (b->Enabled() && b->interactable && match(*b)) return b;
    return nullptr;
}

bool ButtonShows(const engine::ui::Button& button, const std::string& label) {
    const auto texts = button.Object().GetComponentsInChildren<engine::ui::Text>();
    return std::any_of(texts.begin(), texts.end(),
                       [&](const engine::ui::Text* t) { return t->Enabled() && t->text == label; });
}

}  // namespace app
