#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double step) {
    step = std::clamp(step, 0.0, static_cast<double>(maxDeltaTime_));
    now_ += step;
    deltaTime_ = static_cast<float>(step);
    ++frameCount_;
}

}  // namespace engine
