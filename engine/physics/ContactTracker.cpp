/*
 * Turns the touches gathered in a step into the pairs that are new, by comparing two sorted lists.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine::physics {

void ContactTracker::EndStep(std::vector<PairKey>& entered) {
    entered.clear();
    std::sort(current_.begin(), current_.end());
    // Several sub-steps may record the same pair; set_difference would otherwise report it more
    // than once.
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    std::set_difference(current_.begin(), current_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(entered));
    touching_.swap(current_);
    current_.clear();
}

void ContactTracker::Forget(std::uint64_t id) {
    std::erase_if(touching_, [id](PairKey k) { return k.a == id || k.b == id; });
}

bool ContactTracker::Touching(PairKey key) const {
    // Looks at the last ended step only, not at touches still being gathered.
    return std::binary_search(touching_.begin(), touching_.end(), key);
}

}  // namespace engine::physics
