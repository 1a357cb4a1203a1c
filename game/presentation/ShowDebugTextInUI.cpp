/*
 * Keeps a log subscription only while the component is enabled; each message goes into a bounded
 * queue, from which the label's text is rebuilt.
 */
#include "game/presentation/ShowDebugTextInUI.h"

#include <algorithm>

#include "engine/GameObject.h"

void ShowDebugTextInUI::OnEnabled() {
    text = GetComponent<engine::ui::Text>();
    // Drops an earlier subscription first, so that enabling again cannot show messages twice.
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
    // Zero means not subscribed, so being disabled and then destroyed unsubscribes once.
    if (subscription_ != 0) engine::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void ShowDebugTextInUI::HandleLog(const engine::LogMessage& message) {
    // A limit of 0 would make the loop below pop from an empty queue.
    const auto limit = static_cast<std::size_t>(std::max<std::int32_t>(maxLines, 1));
    while (queue.size() >= limit) queue.pop_front();
    queue.push_back(message.text);
    currentText.clear();
    for (const std::string& line : queue) currentText += line + "\n";
    if (text) text->text = currentText;
}
