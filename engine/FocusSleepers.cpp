#include "engine/FocusSleepers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/MakeRoom.h"

namespace engine {

// Room for every sleeper to fall asleep or wake at once is made as they join (a scene's build),
// so that the runner's passing allocates nothing.
void FocusSleepers::Join(Component& c) {
    SetAsleep(c, false);
    awake_.push_back(&c);
    const std::size_t all = awake_.size() + asleep_.size();
    MakeRoom(awake_, all);
    MakeRoom(asleep_, all);
    MakeRoom(falling_, all);
    MakeRoom(merged_, all);
}

void FocusSleepers::Leave(Component& c) {
    if (c.asleepOutOfFocus_) {
        std::erase_if(asleep_, [&](const Sleeper& s) { return s.component == &c; });
        SetAsleep(c, false);
    } else {
        std::erase(awake_, &c);
    }
}

// A position that is not a number is never in focus: it sleeps at the far end, in order.
float FocusSleepers::ZOf(const Component& c) {
    const float z = c.Object().GetTransform().Position().z;
    return std::isnan(z) ? std::numeric_limits<float>::infinity() : z;
}

void FocusSleepers::SetAsleep(Component& c, bool asleep) {
    c.asleepOutOfFocus_ = asleep;
}

void FocusSleepers::SortNewSleepers() {
    if (falling_.empty()) return;
    const auto byZ = [](const Sleeper& a, const Sleeper& b) {
        return a.z < b.z || (a.z == b.z && a.component->serial_ < b.component->serial_);
    };
    std::sort(falling_.begin(), falling_.end(), byZ);
    merged_.clear();
    std::merge(asleep_.begin(), asleep_.end(), falling_.begin(), falling_.end(),
               std::back_inserter(merged_), byZ);
    asleep_.swap(merged_);
}

}  // namespace engine
