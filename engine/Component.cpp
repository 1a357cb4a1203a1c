/*
 * Forwards a component's requests to its object and that object's engine, so it must be attached
 * before these are used.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
Engine& Component::GetEngine() const {
    return object_->GetEngine();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before creation or under an inactive object just the flag is stored; BringToLife reads it
    // when deciding whether to enable.
    if (!created_ || !object_->IsLive() || !object_->ActiveInHierarchy()) return;
    if (on)
        GetEngine().EnableComponent(*this);
    else
        GetEngine().DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (destroyed_) return {};
    // During a build the object is not live and its active state is not settled yet, so inactivity
    // counts against live objects alone.
    if (object_->IsLive() && !object_->ActiveInHierarchy()) {
        Log::Warning("A routine could not be started because the object " + object_->name +
                     " is inactive.");
        return {};
    }
    return GetEngine().GetScheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetEngine().GetScheduler().Stop(handle);
}
void Component::StopAllRoutines() {
    GetEngine().GetScheduler().StopAll(*this);
}

void Component::Invoke(double seconds, std::function<void()> call) {
    GetEngine().GetScheduler().Schedule(*this, seconds, std::move(call));
}

}  // namespace engine
