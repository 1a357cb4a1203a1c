/*
 * Gathers a tween's settings through chained calls on one builder and passes them to the manager
 * in Start. Values are stored as given; TweenManager::Add is where bad times and negative pass
 * counts become 0.
 */
#include "engine/tween/TweenBuilder.h"

#include "engine/tween/TweenManager.h"

namespace engine {

TweenBuilder::TweenBuilder(TweenManager& manager, TweenTarget target, Vec3 end, float duration)
    : manager_(manager), target_(target), end_(end) {
    settings_.duration = duration;
}

TweenBuilder& TweenBuilder::SetEase(Ease ease) {
    settings_.ease = ease;
    return *this;
}

TweenBuilder& TweenBuilder::SetLoop(LoopMode loop) {
    settings_.loop = loop;
    return *this;
}

TweenBuilder& TweenBuilder::SetPasses(int passes) {
    settings_.passes = passes;
    return *this;
}

TweenBuilder& TweenBuilder::SetDelay(float seconds) {
    settings_.delay = seconds;
    return *this;
}

TweenBuilder& TweenBuilder::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

TweenBuilder& TweenBuilder::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

TweenBuilder& TweenBuilder::SetOwner(Component& owner) {
    // Only the address is kept, so the owner must still exist when Start hands it to Add.
    owner_ = &owner;
    return *this;
}

// Moves the callbacks out of the builder, so call it once per builder.
TweenId TweenBuilder::Start() {
    return manager_.Add(target_, end_, settings_, std::move(onUpdate_), std::move(onComplete_),
                        owner_);
}

}  // namespace engine
