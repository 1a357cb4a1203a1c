#pragma once
// The two sides of a track patch. On later levels one of them may be hidden, taking its items
// with it, so the runner has to keep to the other side.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class Ground : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> LeftPath;
    engine::Ref<engine::GameObject> RightPatch;

    void OnFirstFrame() override;

  private:
    engine::Routine HideSide();
};
