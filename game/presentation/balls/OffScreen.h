#pragma once
// A trigger area past the screen's edge: an object with a 2D collider that enters it is put
// away (hidden, moved last among its siblings, a ball's passed triggers forgotten), ready to be
// shown again.
#include "engine/Component.h"

class OffScreen : public engine::Component {
  public:
    void OnTriggerEntered2D(engine::Collider2D& other) override;
};
