/*
 * Runs both tweens on whatever Target() returns, with one ease shared by the two directions.
 */
#include "game/presentation/motion/CoustomScaleEffect.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

engine::GameObject& CoustomScaleEffect::Target() {
    if (!target) target = Object();
    return *target;
}

void CoustomScaleEffect::OnEnabled() {
    if (!isScaleUpAndDownOnToggle) return;
    // Done before ScaleUp, so each enable grows from zero whatever scale the last shrink left.
    Target().GetTransform().SetLocalScale({0, 0, 0});
    ScaleUp();
}

void CoustomScaleEffect::OnDisabled() {
    if (isScaleUpAndDownOnToggle) ScaleDown();
}

void CoustomScaleEffect::ScaleUp() {
    (void)GetEngine().Tweens().Scale(Target(), maxScaleUp, upTime).SetEase(easeType).Start();
}

void CoustomScaleEffect::ScaleDown() {
    (void)GetEngine().Tweens().Scale(Target(), minScaleDown, downTime).SetEase(easeType).Start();
}
