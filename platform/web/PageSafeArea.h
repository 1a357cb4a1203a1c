#pragma once
// The game's safe area on the page: the canvas less the browser's safe-area insets (a notch,
// rounded corners, a home bar: env(safe-area-inset-*)), which the page gives in CSS pixels from
// its top, right, bottom and left edges. Plain arithmetic, so that it is tested natively.
#include "engine/Input.h"

namespace platform::web {

struct CssInsets {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;
};

// In canvas pixels, origin at the bottom left, for a canvas of cssWidth x cssHeight CSS pixels
// drawn with pixelWidth x pixelHeight pixels. An inset that is not a number or is negative counts
// as none; a pair of opposite insets that would leave no room between them counts as none.
[[nodiscard]] engine::Rect SafeAreaOf(const CssInsets& insets, double cssWidth, double cssHeight,
                                      int pixelWidth, int pixelHeight);

}  // namespace platform::web
