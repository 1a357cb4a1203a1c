#include "game/presentation/diagnostics/ShowDebugTextInUI.h"

#include <algorithm>

#include "engine/GameObject.h"

void ShowDebugTextInUI::OnEnabled() {
    text = GetComponent<engine::ui::Text>();
    Unsubscribe();
    // The handler holds the component weakly: a message handed over after it is gone is dropped.
    std::weak_ptr<Component> weak = SharedFromThis();
    subscription_ = engine::Log::SubscribeMainThread([weak, this](const engine::LogMessage& m) {
        if (auto self = weak.lock(); self && !self->IsDestroyed()) HandleLog(m);
    });
}

void ShowDebugTextInUI::OnDisabled() {
    Unsubscribe();
}

void ShowDebugTextInUI::OnDestroyed() {
    Unsubscribe();
}

void ShowDebugTextInUI::Unsubscribe() {
    if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

// The lines live in a ring whose strings keep their storage, and the label is rebuilt in place: a
// line logged while the overlay is hidden still comes here, and allocates nothing once the ring's
// strings have grown to the lines' lengths.
void ShowDebugTextInUI::HandleLog(const engine::LogMessage& message) {
    const auto limit = static_cast<std::size_t>(std::max<std::int32_t>(maxLines, 1));
    if (lines.size() != limit) {
        // The limit changed (or this is the first line): keep the newest lines, oldest first.
        std::vector<std::string> kept;
        for (std::size_t i = 0; i < count; ++i)
            kept.push_back(std::move(lines[(first + i) % lines.size()]));
        if (kept.size() > limit)
            kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(limit));
        count = kept.size();
        kept.resize(limit);
        lines = std::move(kept);
        first = 0;
    }
    if (count == limit) {
        lines[first].assign(message.text);
        first = (first + 1) % limit;
    } else {
        lines[(first + count) % limit].assign(message.text);
        ++count;
    }
    currentText.clear();
    for (std::size_t i = 0; i < count; ++i) {
        currentText += lines[(first + i) % limit];
        currentText += '\n';
    }
    if (text) text->text = currentText;
}
