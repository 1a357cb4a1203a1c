#pragma once
// A badge beside a menu button: it shows a stored count and, while the count is positive, the
// badge's objects and a pulse on the button. It reads the count once, on its first frame.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class Avialability : public engine::Component {
  public:
    // scene fields
    std::vector<engine::Ref<engine::GameObject>> OffItemOnUnavilable;  // shown only while positive
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::GameObject> WhereToAdComponent;  // gets the pulse
    std::string Key;                                     // an integer key of the store

    // lifecycle
    void OnFirstFrame() override;
};
