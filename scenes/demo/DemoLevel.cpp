/*
 * Shows the whole seconds since the component was enabled and answers two buttons, each of which
 * plays the click sound first.
 */
#include "scenes/demo/DemoLevel.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/presentation/Haptics.h"
#include "game/presentation/SoundManager.h"

namespace scenes::demo {

void DemoLevel::OnEnabled() {
    startTime_ = GetEngine().GetTime().Now();
}

void DemoLevel::OnFrame() {
    // The small extra keeps a difference that rounding left a hair below 3 from being shown as 2.
    const double elapsed = GetEngine().GetTime().Now() - startTime_ + engine::kTimeEpsilon;
    counter->text = "Seconds: " + std::to_string(static_cast<long long>(std::floor(elapsed)));
}

void DemoLevel::OnCheerButtonClick() {
    SoundManager::Instance->PlayClickSound();
    Haptics::FindOrAdd(Object()).SuccessButton();
}

void DemoLevel::OnBackButtonClick() {
    SoundManager::Instance->PlayClickSound();
    GetEngine().LoadScene(menuScene);
}

}  // namespace scenes::demo
