#pragma once
// Calls operations when the pointer presses on, leaves, enters or is released over its UI object.
// Each entry names the kind of pointer event and holds the callbacks for it; the platform's input
// routing fires them.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine::ui {

enum class PointerEventType { Pressed, Released, Enters, Leaves, Clicked };

class PointerEventListener : public Component {
  public:
    struct Entry {
        PointerEventType type = PointerEventType::Pressed;
        Event<> callbacks;
    };

    std::vector<Entry> entries;

    // Adds a callback to the entry of that kind, creating the entry when there is none.
    void Add(PointerEventType type, Callback<> callback);
    // Calls every entry of that kind, in the order the entries were added.
    void Fire(PointerEventType type);
    [[nodiscard]] bool Handles(PointerEventType type) const;
};

}  // namespace engine::ui
