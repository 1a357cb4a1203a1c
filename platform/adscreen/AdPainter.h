#pragma once
// The few shapes the simulated ads are drawn from, in screen pixels (origin bottom left): boxes
// with a vertical gradient and rounded corners, circles, thick strokes and labels. Label sizes are
// reference pixels of the 1080 x 1920 frame; the painter scales them.
#include <string>

#include "engine/Input.h"
#include "engine/Math.h"
#include "platform/gles/QuadBatch.h"
#include "platform/gles/TextCache.h"

namespace platform::adscreen {

class AdPainter {
  public:
    AdPainter(gles::QuadBatch& batch, gles::TextCache& text, float scale)
        : batch_(batch), text_(text), scale_(scale) {}

    // radius: a share of the shorter side (0.5 makes a pill or a circle)
    void Box(const engine::Rect& r, engine::Color top, engine::Color bottom, float radius = 0);
    void Box(const engine::Rect& r, engine::Color color, float radius = 0) {
        Box(r, color, color, radius);
    }
    void Circle(engine::Vec2 centre, float radius, engine::Color color);
    // A straight stroke with square ends.
    void Stroke(engine::Vec2 from, engine::Vec2 to, float thickness, engine::Color color);
    // Centred in `box`, wrapped to its width; a soft dark outline beneath when `outlined`.
    void Label(const std::string& text, float referenceSize, const engine::Rect& box,
               engine::Color color, bool outlined = false);
    // A box drawn smaller about its centre (a held button).
    [[nodiscard]] static engine::Rect Shrunk(const engine::Rect& r, float factor);

    [[nodiscard]] float Scale() const { return scale_; }

  private:
    void Textured(const engine::Rect& r, GLuint texture, engine::Color color);

    gles::QuadBatch& batch_;
    gles::TextCache& text_;
    float scale_;
};

}  // namespace platform::adscreen
