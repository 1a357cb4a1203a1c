#pragma once
// One numbered cut scene as the scene lays it out: its root, its slides in order and how many of
// them there are.
#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"

struct CutScene {
    engine::Ref<engine::GameObject> parent;  // the cut scene's root
    std::int32_t totalSlides = 0;
    bool gotoLevel = false;  // not read
    std::vector<engine::Ref<engine::GameObject>> slides;
};
