#include "platform/web/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace platform::web {
namespace {

constexpr double kLargestRatio = 3;   // finer than any phone's screen shows
constexpr double kSmoothedBelow = 2;  // from here on a pixel is too small for steps to show

}  // namespace

RenderScale ChooseRenderScale(double devicePixelRatio) {
    const double ratio = std::isfinite(devicePixelRatio) && devicePixelRatio > 0
                             ? std::min(devicePixelRatio, kLargestRatio)
                             : 1.0;
    return {ratio, ratio < kSmoothedBelow};
}

}  // namespace platform::web
