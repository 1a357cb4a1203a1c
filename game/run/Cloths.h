#pragma once
// One outfit pair of the couple beside the final way: what the boy and the girl wear together.
#include "engine/GameObject.h"
#include "engine/Ref.h"

struct Cloths {
    engine::Ref<engine::GameObject> boy;
    engine::Ref<engine::GameObject> girl;
};
