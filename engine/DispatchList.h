#pragma once
// The components that take one kind of per-frame call (first frame, every frame, after updates),
// in creation order. A component joins when it is enabled, if its class overrides that entry point,
// and leaves lazily, at the next Compact, once it no longer wants the call; so a frame visits only
// the components that can take the call, however many others the scenes hold.
//
// The owner still checks each entry's own state before calling: an entry may have been disabled
// since it joined.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace engine {

class DispatchList {
  public:
    explicit DispatchList(std::uint8_t call) : call_(call) {}

    // Joins in creation order; a component already listed stays where it is.
    void Add(Component& c) {
        if (c.listedIn_ & call_) return;
        c.listedIn_ |= call_;
        const auto at = std::upper_bound(
            entries_.begin(), entries_.end(), c.serial_,
            [](std::uint64_t serial, const Component* e) { return serial < e->serial_; });
        entries_.insert(at, &c);
        ++version_;
    }

    // Drops the entries for which `keep` is false.
    template <class Keep>
    void Compact(Keep&& keep) {
        std::erase_if(entries_, [&](Component* c) {
            if (keep(*c)) return false;
            c->listedIn_ &= static_cast<std::uint8_t>(~call_);
            return true;
        });
    }

    // Calls fn on each entry in creation order. A component that joins during the walk is reached
    // if it comes after the current one, as in a walk over every component in creation order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (std::size_t i = 0; i < entries_.size();) {
            Component& c = *entries_[i];
            const std::uint64_t seen = version_;
            const std::uint64_t serial = c.serial_;
            fn(c);
            if (version_ == seen) {
                ++i;
                continue;
            }
            i = static_cast<std::size_t>(std::upper_bound(entries_.begin(), entries_.end(), serial,
                                                          [](std::uint64_t s, const Component* e) {
                                                              return s < e->serial_;
                                                          }) -
                                         entries_.begin());
        }
    }

    [[nodiscard]] std::size_t Size() const { return entries_.size(); }

  private:
    std::uint8_t call_;
    std::vector<Component*> entries_;
    std::uint64_t version_ = 0;
};

}  // namespace engine
