/*
 * Hands the scene's fields to one scale tween on the first frame and keeps no id for it.
 */
#include "game/presentation/motion/ScaleEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

void ScaleEffect::OnFirstFrame() {
    (void)GetEngine()
        .Tweens()
        .Scale(Object(), {coordinates.x, coordinates.y, 0}, time)
        .SetDelay(delyTime)
        .SetEase(easeType)
        .SetLoop(loopType)
        .Start();
}
