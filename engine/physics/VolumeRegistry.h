#pragma once
// The members of a physics world in the order they joined, each under an id that is never reused,
// so a pair recorded before a member left and came back cannot be mistaken for a new one.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine::physics {

template <class T>
class VolumeRegistry {
  public:
    struct Member {
        std::uint64_t id = 0;
        T* item = nullptr;
    };

    [[nodiscard]] std::uint64_t Add(T& item) {
        members_.push_back({nextId_, &item});
        return nextId_++;
    }
    void Remove(std::uint64_t id) {
        auto it = LowerBound(members_, id);
        if (it != members_.end() && it->id == id) members_.erase(it);
    }
    // The member of that id, or null once it has left.
    [[nodiscard]] T* Find(std::uint64_t id) const {
        auto it = LowerBound(members_, id);
        return it != members_.end() && it->id == id ? it->item : nullptr;
    }
    [[nodiscard]] const std::vector<Member>& Members() const { return members_; }
    [[nodiscard]] std::size_t Size() const { return members_.size(); }

  private:
    template <class Vector>
    static auto LowerBound(Vector& members, std::uint64_t id) {
        return std::lower_bound(members.begin(), members.end(), id,
                                [](const Member& m, std::uint64_t v) { return m.id < v; });
    }

    std::vector<Member> members_;  // ascending ids
    std::uint64_t nextId_ = 1;
};

}  // namespace engine::physics
