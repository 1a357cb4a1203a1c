#include "game/run/TriggerCaller.h"

#include "engine/GameObject.h"
#include "game/run/PlayerBehaviorController.h"

// The first character on this object or, depth first, below it along active objects. The own
// flags decide, not the effective state: while a scene is still being built the objects below
// this one may not be live yet, yet they are active the moment the build ends.
void TriggerCaller::OnEnabled() {
    PlayerBehaviorController* found = nullptr;
    Object().VisitDepthFirst([&found](engine::GameObject& o) {
        if (found || !o.ActiveSelf()) return false;
        found = o.GetComponent<PlayerBehaviorController>();
        return !found;
    });
    playerBehavior = found;
}

void TriggerCaller::OnTriggerEntered(engine::Collider& other) {
    playerBehavior->OnTriggerEntered(other);
}
