#include "scenes/splash/SplashMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"

namespace scenes::splash {
namespace {

constexpr float kStepsPerSecond = 2.6f;
constexpr float kBob = 16;  // reference pixels of a step's hop

}  // namespace

void SplashMotion::OnCreated() {
    start_ = GetEngine().GetTime().Now();
}

void SplashMotion::OnFrame() {
    const double elapsed = GetEngine().GetTime().Now() - start_;
    const auto t = static_cast<float>(seconds > 0 ? std::clamp(elapsed / seconds, 0.0, 1.0) : 1.0);
    // Quick at first, easing into the end: a start that feels fast.
    const float shown = 1 - (1 - t) * (1 - t);
    if (fill) fill->fillAmount = shown;
    if (runner) {
        const float phase =
            static_cast<float>(elapsed) * kStepsPerSecond * std::numbers::pi_v<float>;
        runner->anchoredPosition = {barWidth * (shown - 0.5f),
                                    runnerY + kBob * std::fabs(std::sin(phase))};
    }
}

}  // namespace scenes::splash
