/*
 * On its first frame, switches its object off if level number 0 has it nearer than z 33; at
 * exactly 33 it stands.
 */
#include "game/run/FairStart.h"

#include "engine/GameObject.h"
#include "game/run/LevelNumber.h"

bool FairStart::WallStands(int level, float z) {
    return level > 0 || z >= kSafeLength;
}

void FairStart::OnFirstFrame() {
    if (!WallStands(LevelNumber::Current(), GetTransform().Position().z)) Object().SetActive(false);
}
