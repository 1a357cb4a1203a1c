#pragma once
// Column-major 4 x 4 matrices for the renderer, in the layout GL uniforms expect. The scene is
// left-handed (x right, y up, z forward, as the game's transforms are); the view matrix flips z
// into GL's right-handed eye space.
#include <array>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace platform::gles {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    [[nodiscard]] float& At(int row, int col) { return m[static_cast<std::size_t>(col * 4 + row)]; }
    [[nodiscard]] float At(int row, int col) const {
        return m[static_cast<std::size_t>(col * 4 + row)];
    }
    [[nodiscard]] const float* Data() const { return m.data(); }
    [[nodiscard]] engine::Vec3 TransformPoint(engine::Vec3 p) const;
    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

// Scale, then rotate, then translate.
[[nodiscard]] Mat4 Trs(engine::Vec3 position, const engine::Quat& rotation, engine::Vec3 scale);
// The world matrix of a transform, built from its world position, rotation and scale.
[[nodiscard]] Mat4 WorldMatrix(const engine::Transform& t);
// Eye space of a camera placed at `position` with `rotation` (its local +z looks forward).
[[nodiscard]] Mat4 ViewMatrix(engine::Vec3 position, const engine::Quat& rotation);
// GL perspective with a vertical field of view in degrees.
[[nodiscard]] Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);

}  // namespace platform::gles
