/*
 * Starts one linear tween in restart mode on the element's own rectangle, which must exist, since
 * OwnRect throws without one.
 */
#include "game/presentation/motion/WhipeEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/presentation/motion/OwnRect.h"

void WhipeEffect::OnFirstFrame() {
    auto* rect = &presentation::OwnRect(*this, "WhipeEffect");
    (void)GetEngine()
        .Tweens()
        .MoveAnchoredX(*rect, endPos.x, time)
        .SetEase(engine::Ease::Linear)
        .SetLoop(engine::LoopMode::Restart)
        .SetDelay(delay)
        .Start();
}
