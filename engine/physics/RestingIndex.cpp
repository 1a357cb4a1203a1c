#include "engine/physics/RestingIndex.h"

#include <algorithm>
#include <cmath>

#include "engine/MakeRoom.h"
#include "engine/physics/VectorOps.h"

namespace engine::physics {
namespace {

// Longer than this many typical volumes, a volume is looked at by every query instead.
constexpr float kLongFactor = 8;

int WidestAxis(const std::vector<RestingIndex::Volume>& volumes) {
    // The spread of the centres: variance per axis, accumulated in double for long tracks.
    double sum[3] = {0, 0, 0}, sumSq[3] = {0, 0, 0};
    for (const auto& v : volumes)
        for (int i = 0; i < 3; ++i) {
            const double c = 0.5 * (double{Coord(v.box.min, i)} + double{Coord(v.box.max, i)});
            sum[i] += c;
            sumSq[i] += c * c;
        }
    const double n = static_cast<double>(volumes.empty() ? 1 : volumes.size());
    int best = 2;
    double bestVariance = -1;
    for (int i : {2, 0, 1}) {
        const double variance = sumSq[i] / n - (sum[i] / n) * (sum[i] / n);
        if (variance > bestVariance) {
            bestVariance = variance;
            best = i;
        }
    }
    return best;
}

}  // namespace

float RestingIndex::Lo(const Aabb& b) const {
    return Coord(b.min, axis_);
}

float RestingIndex::Hi(const Aabb& b) const {
    return Coord(b.max, axis_);
}

// Written so that a box with a non-finite bound counts as long: the sorted entries stay
// comparable.
bool RestingIndex::IsLong(const Aabb& b) const {
    return !(Hi(b) - Lo(b) <= kLongFactor * typical_);
}

void RestingIndex::Reserve(std::size_t volumes) {
    for (auto* list : {&sorted_, &long_, &scratch_}) MakeRoom(*list, volumes);
}

void RestingIndex::Insert(std::vector<Volume>& added) {
    if (added.empty()) return;
    // A few volumes coming to rest beside many are merged in along the axis chosen before; the
    // axis and the typical extent are chosen afresh once the index has doubled since.
    if (size_ + added.size() <= 2 * builtSize_) {
        MergeIn(added);
    } else {
        Rebuild(added);
    }
    added.clear();
}

void RestingIndex::MergeIn(std::vector<Volume>& added) {
    scratch_.clear();
    for (const auto& v : added) Place(v, scratch_);
    auto gone = [](const Entry& e) { return e.id == 0; };
    std::erase_if(long_, gone);
    std::erase_if(sorted_, gone);
    std::sort(scratch_.begin(), scratch_.end(), ByLo);
    // Merged from the back, in place: no second buffer to grow (keys are distinct by id).
    std::size_t from = sorted_.size();
    std::size_t left = scratch_.size();
    sorted_.resize(from + left);
    for (std::size_t to = sorted_.size(); left > 0;) {
        if (from > 0 && ByLo(scratch_[left - 1], sorted_[from - 1])) {
            sorted_[--to] = sorted_[--from];
        } else {
            sorted_[--to] = scratch_[--left];
        }
    }
    size_ += added.size();
    gone_ = 0;
}

void RestingIndex::Rebuild(std::vector<Volume>& added) {
    for (const Entry& e : sorted_)
        if (e.id != 0) added.push_back({e.id, e.box});
    for (const Entry& e : long_)
        if (e.id != 0) added.push_back({e.id, e.box});
    axis_ = WidestAxis(added);
    // The typical extent: the median along the axis.
    scratch_.clear();
    for (const auto& v : added)
        if (const float extent = Hi(v.box) - Lo(v.box); std::isfinite(extent))
            scratch_.push_back({extent, 0, {}});
    if (scratch_.empty()) scratch_.push_back({});
    auto middle = scratch_.begin() + static_cast<std::ptrdiff_t>(scratch_.size() / 2);
    std::nth_element(scratch_.begin(), middle, scratch_.end(),
                     [](const Entry& a, const Entry& b) { return a.lo < b.lo; });
    typical_ = std::max(middle->lo, 1e-3f);
    sorted_.clear();
    long_.clear();
    longest_ = 0;
    for (const auto& v : added) Place(v, sorted_);
    std::sort(sorted_.begin(), sorted_.end(), ByLo);
    size_ = added.size();
    builtSize_ = size_;
    gone_ = 0;
}

void RestingIndex::Place(const Volume& v, std::vector<Entry>& sortedOnes) {
    const Entry e{Lo(v.box), v.id, v.box};
    if (IsLong(v.box)) {
        long_.push_back(e);
    } else {
        sortedOnes.push_back(e);
        longest_ = std::max(longest_, Hi(v.box) - Lo(v.box));
    }
}

bool RestingIndex::ByLo(const Entry& a, const Entry& b) {
    return a.lo < b.lo || (a.lo == b.lo && a.id < b.id);
}

void RestingIndex::Erase(std::uint64_t id, const Aabb& box) {
    auto mark = [&](Entry& e) {
        e.id = 0;
        --size_;
        ++gone_;
    };
    for (Entry& e : long_)
        if (e.id == id) return mark(e);
    const float lo = Lo(box);
    auto it = std::lower_bound(sorted_.begin(), sorted_.end(), lo,
                               [](const Entry& e, float v) { return e.lo < v; });
    for (; it != sorted_.end() && it->lo == lo; ++it)
        if (it->id == id) return mark(*it);
}

}  // namespace engine::physics
