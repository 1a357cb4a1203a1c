#pragma once
// Which pairs of volumes touch, step to step, so that a contact is reported once when it begins and
// again only after the pair has been apart. Volumes are named by ids the world hands out; a pair is
// kept lower id first. Storage is reused between steps, so a steady frame allocates nothing.
//
// A world that looks only at its moving volumes puts the pairs of two resting volumes aside: they
// cannot part or meet while neither moves, so each step gathers only the pairs with a moving
// member, and a pair put aside comes back when one of its volumes moves again.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::physics {

struct PairKey {
    std::uint64_t a = 0;  // the lower id
    std::uint64_t b = 0;
    friend constexpr bool operator==(PairKey, PairKey) = default;
    friend constexpr auto operator<=>(PairKey, PairKey) = default;
};

[[nodiscard]] constexpr PairKey MakePairKey(std::uint64_t x, std::uint64_t y) {
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

class ContactTracker {
  public:
    // Room for the contacts of a typical scene is made up front: the first steps of a level then
    // do not grow the storage one new contact at a time.
    ContactTracker();

    // Records that a pair touches in the step being gathered.
    void Touch(PairKey key) { current_.push_back(key); }
    // Ends the step: `entered` gets the pairs that touch now but did not last step, in key order.
    // The pairs put aside still touch and are not gathered again.
    void EndStep(std::vector<PairKey>& entered);
    // The volume of that id moves again: its pairs put aside are gathered from this step on.
    void Wake(std::uint64_t id);
    // Puts aside the touching pairs neither of whose volumes `moving(id)` says moves.
    template <class Moving>
    void PutAsideResting(Moving&& moving);
    // A volume left the world: its pairs end, so it enters anew when it comes back.
    void Forget(std::uint64_t id);
    [[nodiscard]] bool Touching(PairKey key) const;

  private:
    std::vector<PairKey> touching_;  // sorted: pairs with a moving volume, gathered each step
    std::vector<PairKey> current_;
    std::vector<PairKey> aside_;   // sorted: pairs of two resting volumes
    std::vector<PairKey> moved_;   // scratch
    std::vector<PairKey> merged_;  // scratch

    // Merges moved_ into `into`, both sorted (through a buffer kept for its capacity, where
    // std::inplace_merge would allocate one each time).
    void MergeMoved(std::vector<PairKey>& into);
};

template <class Moving>
void ContactTracker::PutAsideResting(Moving&& moving) {
    moved_.clear();
    std::erase_if(touching_, [&](PairKey k) {
        if (moving(k.a) || moving(k.b)) return false;
        moved_.push_back(k);
        return true;
    });
    MergeMoved(aside_);
}

}  // namespace engine::physics
