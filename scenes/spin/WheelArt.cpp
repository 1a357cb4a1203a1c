/*
 * Paints the wheel and its pointer pixel by pixel into four-channel buffers, with row 0 at the
 * top. Each function starts from a fully transparent buffer, colours only the pixels inside its
 * shape through Put, and hands back a shared read-only picture, built anew on each call.
 */
#include "scenes/spin/WheelArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "scenes/widgets/Widgets.h"

namespace scenes::spin {
namespace {

using engine::Color;

// Deep enough for the white prize labels to read on every sector.
constexpr std::array<Color, 4> kSectorColors{{
    widgets::kPink,
    widgets::kTeal,
    {0.75f, 0.33f, 0.02f, 1},
    widgets::kPlum,
}};
constexpr Color kRim{1, 0.97f, 0.93f, 1};

// The pixel buffer must already hold width × height × 4 bytes and the position must lie inside it.
// Clamping before rounding keeps a channel within a byte: 0.75 becomes 191.
void Put(engine::ui::Picture& p, int col, int row, Color c) {
    const auto at = static_cast<std::size_t>((row * p.width + col) * 4);
    for (int k = 0; k < 4; ++k) {
        const float v = k == 0 ? c.r : k == 1 ? c.g : k == 2 ? c.b : c.a;
        p.pixels[at + static_cast<std::size_t>(k)] =
            static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
}

}  // namespace

std::shared_ptr<const engine::ui::Picture> WheelPicture(int sectors) {
    constexpr int kSize = 400;
    auto p = std::make_shared<engine::ui::Picture>();
    p->name = "wheel";
    p->width = p->height = kSize;
    p->pixels.assign(static_cast<std::size_t>(kSize * kSize * 4), 0);
    const float c = kSize / 2.0f;
    // At least one sector is assumed, so a count of zero doesn't divide by zero; 8 sectors get 45
    // degrees each.
    const float share = 360.0f / static_cast<float>(std::max(sectors, 1));
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) {
            const float dx = static_cast<float>(col) + 0.5f - c;
            // Rows grow downward, so the sign is flipped to make up positive; the half pixel
            // samples each pixel at its centre.
            const float up = c - (static_cast<float>(row) + 0.5f);
            const float r = std::hypot(dx, up) / c;
            if (r > 1) continue;
            if (r > 0.93f || r < 0.12f) {
                Put(*p, col, row, kRim);
                continue;
            }
            // Passing x before y measures the angle clockwise from the top: right is 90, and left
            // comes out as -90, then 270.
            float clockwise = std::atan2(dx, up) * 180.0f / std::numbers::pi_v<float>;
            if (clockwise < 0) clockwise += 360;
            // Half a share centres sector 0 on the top, and the remainder wraps the end round to
            // it: with 8 sectors, 350 degrees gives 8.28, so 8, so 0.
            const int sector = static_cast<int>(std::floor((clockwise + share / 2) / share)) %
                               std::max(sectors, 1);
            Color colour = kSectorColors[static_cast<std::size_t>(sector) % kSectorColors.size()];
            // An odd count would put two sectors of one colour side by side: lighten the last.
            if (sectors % 2 == 1 && sector == sectors - 1) colour = {0.55f, 0.8f, 0.4f, 1};
            Put(*p, col, row, colour);
        }
    return p;
}

std::shared_ptr<const engine::ui::Picture> PointerPicture() {
    constexpr int kW = 60, kH = 70;
    auto p = std::make_shared<engine::ui::Picture>();
    p->name = "wheel_pointer";
    p->width = kW;
    p->height = kH;
    p->pixels.assign(static_cast<std::size_t>(kW * kH * 4), 0);
    // The half width shrinks from 30 at row 0 to about 0.43 at row 69, less than the half pixel to
    // the nearest centre, so the last row stays transparent.
    for (int row = 0; row < kH; ++row) {
        // Wide at the top, a point at the bottom, aimed at the wheel.
        const float half = (kW / 2.0f) * (1 - static_cast<float>(row) / kH);
        for (int col = 0; col < kW; ++col)
            if (std::abs(static_cast<float>(col) + 0.5f - kW / 2.0f) <= half)
                Put(*p, col, row, {0.16f, 0.12f, 0.28f, 1});
    }
    return p;
}

}  // namespace scenes::spin
