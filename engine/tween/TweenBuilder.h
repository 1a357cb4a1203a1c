#pragma once
// Describes a tween before it starts:
//
//   TweenId id = engine.Tweens().MoveZ(parent, 12, 0.6f)
//                    .SetEase(Ease::Linear)
//                    .OnUpdate([this] { Steer(); })
//                    .OnComplete([this] { Step(); })
//                    .Start();
//
// Nothing happens until Start(); a builder left without it is a compile-time warning where the
// factory's result is dropped at once.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class TweenManager;

class [[nodiscard]] TweenBuilder {
  public:
    TweenBuilder(TweenManager& manager, TweenTarget target, Vec3 end, float duration);

    TweenBuilder& SetEase(Ease ease);
    TweenBuilder& SetLoop(LoopMode loop);
    // Passes before a repeating tween completes; 0 (the default) repeats without end.
    TweenBuilder& SetPasses(int passes);
    TweenBuilder& SetDelay(float seconds);
    TweenBuilder& OnUpdate(std::function<void()> callback);
    TweenBuilder& OnComplete(std::function<void()> callback);
    // Drops the tween once `owner` is destroyed.
    TweenBuilder& SetOwner(Component& owner);

    // Hands the tween to the manager. It first advances in the coming tween step (the next frame's
    // when started from a tween callback).
    TweenId Start();

  private:
    TweenManager& manager_;
    TweenTarget target_;
    Vec3 end_;
    TweenSettings settings_;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    Component* owner_ = nullptr;
};

}  // namespace engine
