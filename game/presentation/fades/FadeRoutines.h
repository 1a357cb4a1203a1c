#pragma once
// The one fade and the one glow a fade component runs at a time. Two ramps on one alpha pull it
// opposite ways and freeze it, and a fade cut off by a disable must not count as still running:
// either left the component refusing every later fade, its button dead. So a new fade stops the
// fade and the glow under way and takes over from the alpha on screen, and a disable forgets both.
//
// A fade routine gets a ticket when it starts; after any callback it may have called out to, it
// goes on only while its ticket is still the current one.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace presentation {

class FadeRoutines {
  public:
    enum class Way : std::uint8_t { None, In, Out };
    using Ticket = std::uint64_t;

    // The way of the fade under way, None when only a glow (or nothing) runs.
    [[nodiscard]] Way Fading() const { return way_; }
    [[nodiscard]] bool Current(Ticket ticket) const { return ticket == ticket_; }

    // Stops the fade and the glow under way, then starts the fade `make(ticket)` returns. It is
    // made only then: a routine runs its first segment as it is made, and may end in it.
    template <class Make>
    void StartFade(engine::Component& owner, Way way, Make make) {
        Stop(owner);
        way_ = way;
        const Ticket mine = ++ticket_;
        const engine::RoutineHandle handle = owner.StartRoutine(make(mine));
        if (Current(mine) && way_ != Way::None) fade_ = handle;
    }
    // The fade with `ticket` turns round (a fade-in that fades out by itself).
    void Turn(Ticket ticket, Way way);
    // The fade with `ticket` has ended; false when another had already taken over.
    bool End(Ticket ticket);

    void StartGlow(engine::Component& owner, engine::Routine glow);
    void StopGlow(engine::Component& owner);
    [[nodiscard]] bool Glowing() const { return static_cast<bool>(glow_); }

    // Stops both.
    void Stop(engine::Component& owner);
    // After the component's routines were ended for it (a disable): nothing runs any more.
    void Forget();

  private:
    engine::RoutineHandle fade_;
    engine::RoutineHandle glow_;
    Way way_ = Way::None;
    Ticket ticket_ = 0;
};

}  // namespace presentation
