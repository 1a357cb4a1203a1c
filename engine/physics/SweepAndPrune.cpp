#include "engine/physics/SweepAndPrune.h"

#include <algorithm>

#include "engine/physics/VectorOps.h"

namespace engine::physics {

void SweepAndPrune::FindPairs(const std::vector<Aabb>& bounds, std::vector<Pair>& out) {
    out.clear();
    // A handful of volumes (a runner and what swings near it) are paired directly: the same pairs,
    // without choosing an axis and sorting along it.
    constexpr std::size_t kFew = 6;
    if (bounds.size() <= kFew) {
        for (std::uint32_t i = 0; i < bounds.size(); ++i)
            for (std::uint32_t j = i + 1; j < bounds.size(); ++j)
                if (bounds[i].Overlaps(bounds[j])) out.emplace_back(i, j);
        return;
    }
    const int axis = WidestAxis(bounds);
    const bool keepOrder = axis == axis_ && order_.size() == bounds.size();
    Refresh(bounds, axis);
    if (!keepOrder || !RepairOrder())
        std::sort(order_.begin(), order_.end(),
                  [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const Entry& e = order_[i];
        for (std::size_t j = i + 1; j < order_.size() && order_[j].lo <= e.hi; ++j) {
            const std::uint32_t k = order_[j].index;
            if (!bounds[e.index].Overlaps(bounds[k])) continue;
            out.emplace_back(std::min(e.index, k), std::max(e.index, k));
        }
    }
}

int SweepAndPrune::WidestAxis(const std::vector<Aabb>& bounds) {
    if (bounds.empty()) return 0;
    // The spread of the centres: variance per axis, accumulated in double for long tracks.
    double sum[3] = {0, 0, 0}, sumSq[3] = {0, 0, 0};
    for (const Aabb& b : bounds)
        for (int i = 0; i < 3; ++i) {
            const double c = 0.5 * (double{Coord(b.min, i)} + double{Coord(b.max, i)});
            sum[i] += c;
            sumSq[i] += c * c;
        }
    const double n = static_cast<double>(bounds.size());
    int best = 0;
    double bestVariance = -1;
    for (int i = 0; i < 3; ++i) {
        const double variance = sumSq[i] / n - (sum[i] / n) * (sum[i] / n);
        // The strict comparison keeps the earlier axis on a tie, so equal spreads do not make the
        // axis flip.
        if (variance > bestVariance) {
            bestVariance = variance;
            best = i;
        }
    }
    return best;
}

void SweepAndPrune::Refresh(const std::vector<Aabb>& bounds, int axis) {
    if (axis != axis_ || order_.size() != bounds.size()) {
        order_.resize(bounds.size());
        for (std::size_t i = 0; i < order_.size(); ++i)
            order_[i].index = static_cast<std::uint32_t>(i);
        axis_ = axis;
    }
    // Entries keep their places from the last sweep and only their ends change, which is what
    // leaves RepairOrder little to do.
    for (Entry& e : order_) {
        e.lo = Coord(bounds[e.index].min, axis);
        e.hi = Coord(bounds[e.index].max, axis);
    }
}

bool SweepAndPrune::RepairOrder() {
    // Beyond a few moves per entry a full sort is cheaper than carrying on.
    std::size_t budget = 8 * order_.size() + 64;
    for (std::size_t i = 1; i < order_.size(); ++i) {
        const Entry e = order_[i];
        std::size_t j = i;
        for (; j > 0 && order_[j - 1].lo > e.lo; --j) {
            // The budget covers the whole pass: 100 entries allow 864 shifts in total.
            if (budget-- == 0) {
                order_[j] = e;  // fills the hole: the order stays a permutation for the full sort
                return false;
            }
            order_[j] = order_[j - 1];
        }
        order_[j] = e;
    }
    return true;
}

}  // namespace engine::physics
