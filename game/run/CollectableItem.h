#pragma once
// Sits on the trigger object of a track item and names the item's root object, which carries the
// Item the runner reads when it touches the trigger. The trigger object is a child of one of the
// item's appearances, so the link cannot be found by walking up a fixed number of levels.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class CollectableItem final : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::GameObject> parent;  // the item's root, with its Item
};
