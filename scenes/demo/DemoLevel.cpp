#include "scenes/demo/DemoLevel.h"

#include <cmath>

#include "engine/Engine.h"

namespace scenes::demo {

void DemoLevel::OnEnabled() {
    startTime_ = GetEngine().GetTime().Now();
}

void DemoLevel::OnFrame() {
    const double elapsed = GetEngine().GetTime().Now() - startTime_ + engine::kTimeEpsilon;
    counter->text = "Seconds: " + std::to_string(static_cast<long long>(std::floor(elapsed)));
}

void DemoLevel::OnBackButtonClick() {
    GetEngine().LoadScene(menuScene);
}

}  // namespace scenes::demo
