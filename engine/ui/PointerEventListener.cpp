#include "engine/ui/PointerEventListener.h"

#include <algorithm>

namespace engine::ui {

void PointerEventListener::Add(PointerEventType type, Callback<> callback) {
    auto it = std::find_if(entries.begin(), entries.end(),
                           [type](const Entry& e) { return e.type == type; });
    if (it == entries.end()) {
        entries.push_back(Entry{type, {}});
        it = std::prev(entries.end());
    }
    it->callbacks.Register(std::move(callback));
}

void PointerEventListener::Fire(PointerEventType type) {
    // A callback may add entries: walk a copy so the loop never reads a reallocated vector.
    const std::vector<Entry> snapshot = entries;
    for (const Entry& e : snapshot)
        if (e.type == type) e.callbacks.Raise();
}

bool PointerEventListener::Handles(PointerEventType type) const {
    return std::any_of(entries.begin(), entries.end(),
                       [type](const Entry& e) { return e.type == type && !e.callbacks.Empty(); });
}

}  // namespace engine::ui
