/*
 * Attaches effect components to scene objects and sets their scales and timings; no state is kept
 * here, and no call checks for an effect already present.
 */
#include "scenes/Feedback.h"

#include "engine/GameObject.h"
#include "game/presentation/motion/CoustomScaleEffect.h"
#include "game/presentation/motion/PressEffect.h"
#include "game/presentation/motion/ScaleBtnEffect.h"

namespace scenes {

void AddPressFeedback(engine::GameObject& button) {
    auto& press = button.AddComponent<PressEffect>();
    press.minScale = {0.92f, 0.92f};
    press.maxScale = {1, 1};
}

void AddPulse(engine::GameObject& button) {
    button.AddComponent<ScaleBtnEffect>();
}

void AddGrowIn(engine::GameObject& card) {
    auto& grow = card.AddComponent<CoustomScaleEffect>();
    grow.isScaleUpAndDownOnToggle = true;
    grow.maxScaleUp = {1, 1, 1};
    grow.minScaleDown = {0, 0, 0};
    // OutBack overshoots its target before settling, so the card briefly grows past full size.
    grow.easeType = engine::Ease::OutBack;
    grow.upTime = 0.35f;
    grow.downTime = 0.2f;
}

}  // namespace scenes
