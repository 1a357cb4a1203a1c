/*
 * Remembers the object's scale and the tween's id on the first frame, and uses both to undo the
 * pulse on destruction.
 */
#include "game/presentation/motion/ScaleBtnEffect.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"

void ScaleBtnEffect::OnFirstFrame() {
    // Read before the tween starts, because the end values build on it: a scale of 1 swings to
    // 1.1.
    scale = GetTransform().LocalScale();
    id = GetEngine()
             .Tweens()
             .Scale(Object(), {scale.x + kGrowth, scale.y + kGrowth, 0}, kDuration)
             .SetEase(ease_Type)
             .SetLoop(loop_Type)
             .SetDelay(delay)
             .Start();
}

void ScaleBtnEffect::OnDestroyed() {
    // Only a pulse that started has a scale to put back.
    if (id == 0) return;
    GetTransform().SetLocalScale(scale);
    GetEngine().Tweens().Cancel(id);
}
