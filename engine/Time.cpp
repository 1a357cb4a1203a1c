#include "engine/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

void Time::BeginFrame(double step) {
    // A broken clock reading would otherwise make game time NaN for good.
    if (std::isnan(step)) {
        Log::Warning("A frame step that is not a number was taken as 0.");
        step = 0;
    }
    step = std::clamp(step, 0.0, static_cast<double>(maxDeltaTime_));
    now_ += step;
    deltaTime_ = static_cast<float>(step);
    ++frameCount_;
}

}  // namespace engine
