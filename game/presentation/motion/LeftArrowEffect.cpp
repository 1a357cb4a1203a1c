/*
 * Waits out the scene's delay through Invoke, then hands a ping-pong tween of the anchored x to
 * the engine, which drives it from there without a per-frame method here.
 */
#include "game/presentation/motion/LeftArrowEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/motion/OwnRect.h"

void LeftArrowEffect::OnFirstFrame() {
    Invoke(delayTime, [this] { PlayOnDelay(); });
}

void LeftArrowEffect::PlayOnDelay() {
    auto* rect = &presentation::OwnRect(*this, "LeftArrowEffect");
    (void)GetEngine()
        .Tweens()
        .MoveAnchoredX(*rect, Xpos, kDuration)
        .SetEase(engine::Ease::InOutSine)
        .SetLoop(engine::LoopMode::PingPong)
        .Start();
}
