/*
 * Turns the scene's two axis switches into one of three tweens and starts it on the first frame.
 */
#include "game/presentation/motion/MoveEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/motion/OwnRect.h"

void MoveEffect::OnFirstFrame() {
    if (!moveOnx && !moveOnY) return;
    auto* rect = &presentation::OwnRect(*this, "MoveEffect");
    auto& tweens = GetEngine().Tweens();
    // A single-axis tween leaves the other coordinate out: with only moveOnx on, coordinates.y has
    // no effect.
    auto start = [&]() -> engine::TweenBuilder {
        if (moveOnx && moveOnY) return tweens.MoveAnchored(*rect, coordinates, time);
        if (moveOnx) return tweens.MoveAnchoredX(*rect, coordinates.x, time);
        return tweens.MoveAnchoredY(*rect, coordinates.y, time);
    };
    (void)start().SetDelay(delyTime).SetEase(easeType).SetLoop(loopType).Start();
}
