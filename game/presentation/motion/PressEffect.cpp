/*
 * Binds press, leave and release events to two scale tweens that go through one helper, so both
 * directions share their duration and ease.
 */
#include "game/presentation/motion/PressEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEventListener.h"

using engine::ui::PointerEventListener;
using engine::ui::PointerEventType;

void PressEffect::OnFirstFrame() {
    if (GetComponent<PointerEventListener>()) return;
    auto& listener = Object().AddComponent<PointerEventListener>();
    listener.Add(PointerEventType::Pressed, ENGINE_BIND(this, PressEffect::PlayPressEffect));
    listener.Add(PointerEventType::Leaves, ENGINE_BIND(this, PressEffect::PlayUnPressEffect));
    // Leaving and releasing share one handler; if both arrive for the same press, the second just
    // starts a tween toward the same maxScale.
    listener.Add(PointerEventType::Released, ENGINE_BIND(this, PressEffect::PlayUnPressEffect));
}

void PressEffect::PlayPressEffect() {
    ScaleTo(minScale);
}

void PressEffect::PlayUnPressEffect() {
    ScaleTo(maxScale);
}

void PressEffect::ScaleTo(engine::Vec2 scale) {
    (void)GetEngine()
        .Tweens()
        .Scale(Object(), {scale.x, scale.y, 0}, kDuration)
        .SetEase(engine::Ease::OutBack)
        .Start();
}
