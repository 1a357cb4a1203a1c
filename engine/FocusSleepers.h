#pragma once
// The stretch of the world that matters this frame (along z: where the player is, and the way
// ahead the camera shows), and the components that sleep while their object lies outside it.
//
// A component may sleep out of focus when its every-frame call only puts its own object where the
// clock alone says (a swinging item of a far patch): skipping its calls while nobody is near
// changes nothing anyone can meet, and its first call on waking puts it where it would have been.
// Its class says so with `static constexpr bool kSleepsOutOfFocus = true;`. A sleeping component
// is left out of the every-frame calls; the others keep their creation order. Without a focus
// nobody sleeps. So a frame costs what lies near the player, however long the track.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Component;

struct FocusWindow {
    float fromZ = 0;
    float toZ = 0;
    [[nodiscard]] bool Holds(float z) const { return fromZ <= z && z <= toZ; }
};

class FocusSleepers {
  public:
    // A component of that kind was enabled (it starts awake) or disabled.
    void Join(Component& c);
    void Leave(Component& c);

    // Puts to sleep the awake ones outside `window` and wakes the sleeping ones inside it (all of
    // them without a window). wake(c) is called for each woken one; true when any fell asleep.
    template <class Wake>
    bool Update(const std::optional<FocusWindow>& window, Wake&& wake);

    // Visits the sleeping ones, nearest first (for a reading of the whole world).
    template <class Visit>
    void ForEachAsleep(Visit&& visit) const {
        for (const Sleeper& s : asleep_) visit(*s.component);
    }

  private:
    struct Sleeper {
        float z = 0;
        Component* component = nullptr;
    };
    [[nodiscard]] static float ZOf(const Component& c);
    static void SetAsleep(Component& c, bool asleep);
    void SortNewSleepers();

    std::vector<Component*> awake_;
    std::vector<Sleeper> asleep_;   // by z, then in creation order
    std::vector<Sleeper> falling_;  // scratch
    std::vector<Sleeper> merged_;   // scratch
};

template <class Wake>
bool FocusSleepers::Update(const std::optional<FocusWindow>& window, Wake&& wake) {
    if (!window) {
        for (const Sleeper& s : asleep_) {
            SetAsleep(*s.component, false);
            awake_.push_back(s.component);
            wake(*s.component);
        }
        asleep_.clear();
        return false;
    }
    falling_.clear();
    std::erase_if(awake_, [&](Component* c) {
        const float z = ZOf(*c);
        if (window->Holds(z)) return false;
        SetAsleep(*c, true);
        falling_.push_back({z, c});
        return true;
    });
    SortNewSleepers();
    const auto first = std::lower_bound(asleep_.begin(), asleep_.end(), window->fromZ,
                                        [](const Sleeper& s, float z) { return s.z < z; });
    const auto last = std::upper_bound(first, asleep_.end(), window->toZ,
                                       [](float z, const Sleeper& s) { return z < s.z; });
    for (auto it = first; it != last; ++it) {
        SetAsleep(*it->component, false);
        awake_.push_back(it->component);
        wake(*it->component);
    }
    asleep_.erase(first, last);
    return !falling_.empty();
}

}  // namespace engine
