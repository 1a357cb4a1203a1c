#pragma once
// Which pairs of volumes touch, step to step, so that a contact is reported once when it begins and
// again only after the pair has been apart. Volumes are named by ids the world hands out; a pair is
// kept lower id first. Storage is reused between steps, so a steady frame allocates nothing.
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
    // Records that a pair touches in the step being gathered.
    void Touch(PairKey key) { current_.push_back(key); }
    // Ends the step: `entered` gets the pairs that touch now but did not last step, in key order.
    void EndStep(std::vector<PairKey>& entered);
    // A volume left the world: its pairs end, so it enters anew when it comes back.
    void Forget(std::uint64_t id);
    [[nodiscard]] bool Touching(PairKey key) const;

  private:
    std::vector<PairKey> touching_;  // sorted
    std::vector<PairKey> current_;
};

}  // namespace engine::physics
