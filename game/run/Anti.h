#pragma once
// A second character of the scene that grabs when a cut-scene trigger reaches it; what the grab
// shows is the animation controller's business.
#include "engine/Component.h"

class Anti : public engine::Component {
  public:
    void OnTriggerEntered(engine::Collider& other) override;
};
