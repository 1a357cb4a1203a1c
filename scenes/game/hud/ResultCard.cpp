#include "scenes/game/hud/ResultCard.h"

#include <cmath>

#include "game/presentation/audio/SoundManager.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/RunOutcome.h"
#include "game/run/ScoreUpdate.h"
#include "scenes/game/hud/HudWidgets.h"

namespace scenes::game::hud {
namespace {

constexpr int kPopFrames = 18;   // the body's pop, 0.3 s
constexpr int kStarFrames = 15;  // a star's bounce, 0.25 s
constexpr float kStarSwell = 0.6f;

// From small past full size and back: 0.6 → 1.08 → 1.
float PopScale(float t) {
    if (t >= 1) return 1;
    return t < 0.7f ? 0.6f + 0.48f * (t / 0.7f) : 1.08f - 0.08f * ((t - 0.7f) / 0.3f);
}

void Scale(engine::GameObject& o, float s) {
    o.GetTransform().SetLocalScale({s, s, 1});
}

}  // namespace

void ResultCard::OnEnabled() {
    const auto* panel = GetComponent<GameCompleteUIPanel>();
    const bool lost = panel && panel->isLose;
    if (starsRow) starsRow->SetActive(!lost);
    if (lossPart) lossPart->SetActive(lost);
    if (lost) {
        if (lossText) lossText->text = RunOutcome::CauseText(RunOutcome::lastCause);
        if (adviceText) adviceText->text = RunOutcome::AdviceText(RunOutcome::lastCause);
    }
    for (const auto& star : stars)
        if (star) star->color = kStarOff;
    StartRoutine(Arrive(lost ? 0 : ScoreUpdate::StarsFor(GameManager::welthStatus)));
}

// 1. The body pops in. 2. Each earned star, in turn, lights up with a bounce and the chime.
engine::Routine ResultCard::Arrive(int earned) {
    for (int frame = 0; frame <= kPopFrames; ++frame) {
        if (body) Scale(*body, PopScale(static_cast<float>(frame) / kPopFrames));
        co_await engine::NextFrame{};
    }
    co_await engine::WaitSeconds{kFirstStar - kPopFrames / 60.0};
    for (int i = 0; i < earned && i < static_cast<int>(stars.size()); ++i) {
        engine::ui::Text* star = stars[static_cast<std::size_t>(i)].Get();
        if (!star) continue;
        star->color = kStarOn;
        if (SoundManager::Instance) SoundManager::Instance->PlayOtherSound(1);
        for (int frame = 0; frame <= kStarFrames; ++frame) {
            const float t = static_cast<float>(frame) / kStarFrames;
            Scale(star->Object(), 1 + kStarSwell * std::sin(3.14159265f * t));
            co_await engine::NextFrame{};
        }
        Scale(star->Object(), 1);
        co_await engine::WaitSeconds{kStarSpacing - kStarFrames / 60.0};
    }
}

}  // namespace scenes::game::hud
