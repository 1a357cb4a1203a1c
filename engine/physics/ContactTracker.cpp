/*
 * Turns the pairs gathered during a step into those that have just begun to touch, by subtracting
 * the pairs already known from the last step. Both kept lists stay sorted, since the set
 * difference, the merges and the binary searches rely on it. Waking a volume brings its pairs back
 * before EndStep compares, so they do not count as new.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine::physics {

ContactTracker::ContactTracker() {
    constexpr std::size_t kTypical = 64;
    for (auto* v : {&touching_, &current_, &aside_, &moved_, &merged_}) v->reserve(kTypical);
}

void ContactTracker::EndStep(std::vector<PairKey>& entered) {
    entered.clear();
    std::sort(current_.begin(), current_.end());
    // A pair touching in several 2D sub-steps is gathered once for each.
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());
    std::set_difference(current_.begin(), current_.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(entered));
    touching_.swap(current_);
    current_.clear();
}

void ContactTracker::Wake(std::uint64_t id) {
    moved_.clear();
    std::erase_if(aside_, [&](PairKey k) {
        if (k.a != id && k.b != id) return false;
        moved_.push_back(k);
        return true;
    });
    MergeMoved(touching_);
}

void ContactTracker::MergeMoved(std::vector<PairKey>& into) {
    if (moved_.empty()) return;
    merged_.clear();
    std::merge(into.begin(), into.end(), moved_.begin(), moved_.end(), std::back_inserter(merged_));
    into.swap(merged_);
}

void ContactTracker::Forget(std::uint64_t id) {
    const auto involves = [id](PairKey k) { return k.a == id || k.b == id; };
    std::erase_if(touching_, involves);
    std::erase_if(aside_, involves);
}

bool ContactTracker::Touching(PairKey key) const {
    return std::binary_search(touching_.begin(), touching_.end(), key) ||
           std::binary_search(aside_.begin(), aside_.end(), key);
}

}  // namespace engine::physics
