/*
 * Turns simple shapes and text into quads for the batch. Shapes arrive in pixels, while a label's
 * text size arrives in reference units and is scaled here. Circles are boxes with full rounding,
 * and boxes and text share the same corner order.
 */
#include "platform/adscreen/AdPainter.h"

#include <algorithm>
#include <cmath>

namespace platform::adscreen {

using gles::QuadCorners;
using gles::QuadStyle;
using gles::TextTexture;
using gles::TextWrapAlign;

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// Counterclockwise from the bottom left; Box lists its colours in the same order, bottom pair
// first, so the two must change together.
QuadCorners Corners(const Rect& r) {
    return {{Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x + r.width, r.y + r.height},
             Vec2{r.x, r.y + r.height}}};
}

}  // namespace

void AdPainter::Box(const Rect& r, Color top, Color bottom, float radius) {
    if (r.width <= 0 || r.height <= 0) return;
    QuadStyle style;
    style.colors = {bottom, bottom, top, top};
    style.size = {r.width, r.height};
    // The radius is a share of the shorter side: 0.5 makes a square a circle, and gives a 280 by
    // 150 button round ends of radius 75.
    style.cornerRadius = radius * std::min(r.width, r.height);
    batch_.Add(Corners(r), style);
}

void AdPainter::Circle(Vec2 centre, float radius, Color color) {
    Box({centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}, color, 0.5f);
}

void AdPainter::Stroke(Vec2 from, Vec2 to, float thickness, Color color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    // Equal end points have no direction, and the division below would be by zero.
    if (length <= 0) return;
    // Half the thickness across the stroke's direction.
    const Vec2 n{-dy / length * thickness / 2, dx / length * thickness / 2};
    QuadStyle style;
    style.colors = {color, color, color, color};
    batch_.Add({{Vec2{from.x - n.x, from.y - n.y}, Vec2{to.x - n.x, to.y - n.y},
                 Vec2{to.x + n.x, to.y + n.y}, Vec2{from.x + n.x, from.y + n.y}}},
               style);
}

void AdPainter::Label(const std::string& text, float referenceSize, const Rect& box, Color color,
                      bool outlined) {
    // A reference size of 52 at scale 0.5 becomes 26 pixels; tiny windows still get at least 1.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(referenceSize * scale_)));
    const int wrap = std::max(1, static_cast<int>(box.width));
    const TextTexture* t = text_.Get(text, pixelSize, wrap, TextWrapAlign::Center);
    if (!t) return;
    const auto w = static_cast<float>(t->width);
    const auto h = static_cast<float>(t->height);
    const Rect fill{box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
    if (outlined) {
        const auto pad = static_cast<float>(t->outlinePad);
        // Drawn before the fill so that it lies behind the letters, and larger by the pad on each
        // side so that both stay centred.
        Textured({fill.x - pad, fill.y - pad, w + 2 * pad, h + 2 * pad}, t->outline.Id(),
                 {0.1f, 0.1f, 0.16f, 0.45f * color.a});
    }
    Textured(fill, t->fill.Id(), color);
}

void AdPainter::Textured(const Rect& r, GLuint texture, Color color) {
    QuadStyle style;
    style.colors = {color, color, color, color};
    style.texture = texture;
    batch_.Add(Corners(r), style);
}

Rect AdPainter::Shrunk(const Rect& r, float factor) {
    const float w = r.width * factor;
    const float h = r.height * factor;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

}  // namespace platform::adscreen
