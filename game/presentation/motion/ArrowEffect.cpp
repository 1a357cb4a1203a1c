/*
 * Reads the world height once and drops the id of the tween it starts, so nothing here can stop
 * it.
 */
#include "game/presentation/motion/ArrowEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

void ArrowEffect::OnFirstFrame() {
    const float y = GetTransform().Position().y;
    (void)GetEngine()
        .Tweens()
        .Scale(Object(), {1, y, 0}, kDuration)
        .SetEase(engine::Ease::Linear)
        .SetLoop(engine::LoopMode::PingPong)
        .Start();
}
