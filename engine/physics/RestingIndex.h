#pragma once
// The volumes at rest, sorted along one axis by their lower bound, so that a moving volume finds
// the resting ones it may touch by a binary search instead of a look at each. Most volumes of a
// level never move: they join this index once and are not looked at again until something near
// them moves.
//
// Volumes far longer than the rest along the axis are kept apart and looked at by every query, so
// that one long volume does not widen every search. A volume that leaves is only marked gone, and
// the gaps are closed at the next Insert.
//
// The axis and what counts as long are chosen from every volume held when the index is sorted
// anew; volumes that come to rest later are merged in along that axis until the index has
// doubled, so a volume coming to rest costs a merge, not a sort of the whole track.
#include <cstdint>
#include <vector>

#include "engine/physics/Aabb.h"

namespace engine::physics {

class RestingIndex {
  public:
    struct Volume {
        std::uint64_t id = 0;
        Aabb box;
    };

    // Room for `volumes` at rest, so that putting them to rest later allocates nothing.
    void Reserve(std::size_t volumes);
    // Adds volumes (ids not yet in the index); `added` is left empty, its capacity kept.
    void Insert(std::vector<Volume>& added);
    // Takes out the volume of that id, indexed with that box.
    void Erase(std::uint64_t id, const Aabb& box);
    [[nodiscard]] std::size_t Size() const { return size_; }

    // Calls fn(id) for every resting volume whose box overlaps `box`, in no particular order.
    template <class Fn>
    void ForEachOverlapping(const Aabb& box, Fn&& fn) const;

  private:
    struct Entry {
        float lo = 0;          // along axis_
        std::uint64_t id = 0;  // 0: gone
        Aabb box;
    };
    [[nodiscard]] float Lo(const Aabb& b) const;
    [[nodiscard]] float Hi(const Aabb& b) const;
    [[nodiscard]] bool IsLong(const Aabb& b) const;
    [[nodiscard]] static bool ByLo(const Entry& a, const Entry& b);
    // Puts a long volume with the long ones, any other into `sortedOnes` (to be sorted in).
    void Place(const Volume& v, std::vector<Entry>& sortedOnes);
    // Sorts `added` in along the current axis.
    void MergeIn(std::vector<Volume>& added);
    // Chooses the axis and the typical extent for every volume held and `added`, and sorts anew.
    void Rebuild(std::vector<Volume>& added);

    std::vector<Entry> sorted_;  // by (lo, id)
    std::vector<Entry> long_;
    std::vector<Entry> scratch_;
    int axis_ = 2;
    float longest_ = 0;  // the longest extent along the axis among sorted_, gone ones included
    float typical_ = 0;  // extents beyond a few times this are long
    std::size_t size_ = 0;
    std::size_t builtSize_ = 0;  // size_ at the last Rebuild
    std::size_t gone_ = 0;
};

template <class Fn>
void RestingIndex::ForEachOverlapping(const Aabb& box, Fn&& fn) const {
    for (const Entry& e : long_)
        if (e.id != 0 && e.box.Overlaps(box)) fn(e.id);
    // Every entry that can reach `box` starts within `longest_` below its lower bound.
    const float from = Lo(box) - longest_;
    const float to = Hi(box);
    std::size_t lo = 0, hi = sorted_.size();
    while (lo < hi) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (sorted_[mid].lo < from)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (std::size_t i = lo; i < sorted_.size() && sorted_[i].lo <= to; ++i) {
        const Entry& e = sorted_[i];
        if (e.id != 0 && e.box.Overlaps(box)) fn(e.id);
    }
}

}  // namespace engine::physics
