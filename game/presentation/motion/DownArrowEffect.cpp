/*
 * Moves the anchored y of its own rectangle to yPosition and back without end, keeping the tween's
 * id for pausing and resuming. autoPlayEffect decides whether the first frame or PlayEffect starts
 * it.
 */
#include "game/presentation/motion/DownArrowEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/motion/OwnRect.h"

namespace {
constexpr engine::TweenId kNone = std::numeric_limits<engine::TweenId>::max();
}  // namespace

void DownArrowEffect::OnFirstFrame() {
    if (autoPlayEffect) StartBobbing();
}

void DownArrowEffect::PlayEffect() {
    // Does nothing with autoPlayEffect on, so the tween from the first frame is not doubled.
    if (!autoPlayEffect) StartBobbing();
}

void DownArrowEffect::PauseTween() {
    if (tweenId != kNone) GetEngine().Tweens().Pause(tweenId);
}

void DownArrowEffect::ResumeTween() {
    if (tweenId != kNone) GetEngine().Tweens().Resume(tweenId);
}

void DownArrowEffect::StartBobbing() {
    auto* rect = &presentation::OwnRect(*this, "DownArrowEffect");
    tweenId = GetEngine()
                  .Tweens()
                  .MoveAnchoredY(*rect, yPosition, kDuration)
                  .SetEase(engine::Ease::Linear)
                  .SetLoop(engine::LoopMode::PingPong)
                  .Start();
}
