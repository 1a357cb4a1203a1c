/*
 * Holds the handles of one fade and one glow, plus a ticket number by which a fade routine learns
 * whether it is still current.
 */
#include "game/presentation/fades/FadeRoutines.h"

namespace presentation {

void FadeRoutines::Turn(Ticket ticket, Way way) {
    if (Current(ticket)) way_ = way;
}

bool FadeRoutines::End(Ticket ticket) {
    if (!Current(ticket)) return false;
    way_ = Way::None;
    fade_ = {};
    return true;
}

void FadeRoutines::StartGlow(engine::Component& owner, engine::Routine glow) {
    StopGlow(owner);
    glow_ = owner.StartRoutine(std::move(glow));
}

void FadeRoutines::StopGlow(engine::Component& owner) {
    if (glow_) owner.StopRoutine(glow_);
    glow_ = {};
}

void FadeRoutines::Stop(engine::Component& owner) {
    if (fade_) owner.StopRoutine(fade_);
    fade_ = {};
    way_ = Way::None;
    StopGlow(owner);
}

void FadeRoutines::Forget() {
    fade_ = {};
    glow_ = {};
    way_ = Way::None;
    // Makes the last ticket stale, so a routine cut off here can no longer turn or end a later
    // fade.
    ++ticket_;
}

}  // namespace presentation
