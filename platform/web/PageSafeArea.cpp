/*
 * Turns the browser's insets into the rectangle the game may use. Each axis is cleaned and checked
 * by itself, so a bad pair on one leaves the other alone, then scaled by its own ratio of canvas
 * pixels to CSS pixels.
 */
#include "platform/web/PageSafeArea.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::web {
namespace {

double Sane(double inset) {
    return std::isfinite(inset) && inset > 0 ? inset : 0;
}

// The two insets of one axis, or none when they leave no room on it.
std::pair<double, double> Axis(double low, double high, double extent) {
    low = Sane(low);
    high = Sane(high);
    if (low + high >= extent) return {0, 0};
    return {low, high};
}

}  // namespace

engine::Rect SafeAreaOf(const CssInsets& insets, double cssWidth, double cssHeight, int pixelWidth,
                        int pixelHeight) {
    // A canvas of zero CSS size would otherwise divide by zero below.
    const double w = std::max(cssWidth, 1.0);
    const double h = std::max(cssHeight, 1.0);
    const auto [left, right] = Axis(insets.left, insets.right, w);
    const auto [bottom, top] = Axis(insets.bottom, insets.top, h);
    // 400 CSS pixels drawn with 1200 give 3: a left inset of 44 puts x at 132 and leaves a width
    // of 1068.
    const double sx = pixelWidth / w;
    const double sy = pixelHeight / h;
    return {static_cast<float>(left * sx), static_cast<float>(bottom * sy),
            static_cast<float>(pixelWidth - (left + right) * sx),
            static_cast<float>(pixelHeight - (top + bottom) * sy)};
}

}  // namespace platform::web
