/*
 * Sets the engine's focus from the object's current z: at z 100 it spans 90 to 160.
 */
#include "scenes/game/RunFocus.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace scenes::game {

void RunFocus::Follow() {
    const float z = GetTransform().Position().z;
    GetEngine().SetFocus({z - kBehind, z + kAhead});
}

void RunFocus::OnDisabled() {
    GetEngine().ClearFocus();
}

}  // namespace scenes::game
