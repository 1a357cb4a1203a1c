#pragma once
// The user-interface objects of the loaded scenes as the screen shows them: every active object
// under an enabled canvas, in drawing order (canvases by sort order, then depth first, so later
// nodes cover earlier ones), each with its rectangle, the placement that takes the rectangle to
// screen pixels (canvas scale, then each object's own scale, rotation and offset about its pivot)
// and the clip of the scroll views around it. No GL: the renderer and the pointer routing share it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform::gles {

// p' = (a x + c y + tx, b x + d y + ty)
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] engine::Vec2 Apply(engine::Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Null for a placement that squashes everything to a line (a zero scale).
    [[nodiscard]] std::optional<Affine2> Inverse() const;
    // Length of a unit step along x, the scale the placement applies there.
    [[nodiscard]] float ScaleX() const;
    [[nodiscard]] float ScaleY() const;
    friend Affine2 operator*(const Affine2& outer, const Affine2& inner);

    [[nodiscard]] static Affine2 Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Scales by (sx, sy) and turns by `degrees` counter-clockwise about `pivot`, then shifts.
    [[nodiscard]] static Affine2 About(engine::Vec2 pivot, float sx, float sy, float degrees,
                                       engine::Vec2 shift);
};

struct UiNode {
    engine::GameObject* object = nullptr;
    engine::Rect rect;                 // canvas reference units, before the placement
    Affine2 toPixels;                  // reference units -> screen pixels
    std::optional<engine::Rect> clip;  // pixels; content outside is neither drawn nor touched
    int depth = 0;                     // nesting below its canvas
};

// The four corners of a node in pixels: bottom left, bottom right, top right, top left.
[[nodiscard]] std::array<engine::Vec2, 4> PixelCorners(const UiNode& node);
// The axis-aligned pixel box around a node.
[[nodiscard]] engine::Rect PixelBounds(const UiNode& node);
// True when the pixel point lies on the node and inside its clip.
[[nodiscard]] bool HitTest(const UiNode& node, engine::Vec2 pixel);
[[nodiscard]] std::optional<engine::Rect> Intersect(const std::optional<engine::Rect>& a,
                                                    const engine::Rect& b);

// Extra scale an object is drawn with (the press feedback of buttons); 1 for most.
using ExtraScale = std::function<float(const engine::GameObject&)>;

[[nodiscard]] std::vector<UiNode> BuildUiTree(engine::Engine& engine,
                                              const ExtraScale& extraScale = {});

}  // namespace platform::gles
