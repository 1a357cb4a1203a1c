#pragma once
// The broadphase: boxes sorted by their lower bound along the axis the volumes spread most along
// (the track's length, typically), swept so that each box is compared only with those whose extent
// along that axis it reaches. Between steps the order is kept and repaired by insertion, which is
// close to linear while the volumes move a little per frame.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine::physics {

class SweepAndPrune {
  public:
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // indices into the bounds, lower first

    // Replaces `out` with every pair of overlapping boxes.
    void FindPairs(const std::vector<Aabb>& bounds, std::vector<Pair>& out);

  private:
    struct Entry {
        float lo = 0;
        float hi = 0;
        std::uint32_t index = 0;
    };

    [[nodiscard]] static int WidestAxis(const std::vector<Aabb>& bounds);
    void Refresh(const std::vector<Aabb>& bounds, int axis);
    // Insertion sort; false when it gave up because the order had changed too much.
    [[nodiscard]] bool RepairOrder();

    std::vector<Entry> order_;
    int axis_ = -1;
};

}  // namespace engine::physics
