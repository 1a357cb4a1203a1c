/*
 * Builds the matrices that take a point from model to world to eye to clip space. They act on
 * column vectors, so a product applies its right-hand factor first: projection * view * world.
 */
#include "platform/gles/Mat4.h"

#include <cmath>

namespace platform::gles {

using engine::Quat;
using engine::Vec3;

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, col);
            r.At(row, col) = sum;
        }
    return r;
}

Vec3 Mat4::TransformPoint(Vec3 p) const {
    const float w = At(3, 0) * p.x + At(3, 1) * p.y + At(3, 2) * p.z + At(3, 3);
    // Divides by w for projections; a w of 0 leaves the point undivided.
    const float inv = w != 0 ? 1 / w : 1;
    return {(At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3)) * inv,
            (At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3)) * inv,
            (At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)) * inv};
}

Mat4 Trs(Vec3 position, const Quat& rotation, Vec3 scale) {
    Mat4 r;
    const Vec3 axes[3] = {rotation.Rotate({scale.x, 0, 0}), rotation.Rotate({0, scale.y, 0}),
                          rotation.Rotate({0, 0, scale.z})};
    // Each column is where a scaled axis lands. With no rotation, x scale 2 and x position 5, a
    // point at x 3 goes to 11.
    for (int col = 0; col < 3; ++col) {
        r.At(0, col) = axes[col].x;
        r.At(1, col) = axes[col].y;
        r.At(2, col) = axes[col].z;
    }
    r.At(0, 3) = position.x;
    r.At(1, 3) = position.y;
    r.At(2, 3) = position.z;
    return r;
}

Mat4 WorldMatrix(const engine::Transform& t) {
    return Trs(t.Position(), t.Rotation(), t.LossyScale());
}

Mat4 ViewMatrix(Vec3 position, const Quat& rotation) {
    // The inverse of a rigid placement: transposed rotation, negated rotated position.
    const Quat inv = rotation.Inverse();
    Mat4 view = Trs(inv.Rotate(-position), inv, Vec3::One());
    // Forward (+z) becomes GL's -z.
    for (int col = 0; col < 4; ++col) view.At(2, col) = -view.At(2, col);
    return view;
}

Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * engine::kDeg2Rad / 2);
    Mat4 r;
    r.m.fill(0);
    r.At(0, 0) = f / (aspect > 0 ? aspect : 1);
    r.At(1, 1) = f;
    // Maps the near plane to -1 and the far plane to 1. With planes 1 and 3 the two terms are -2
    // and -3, so eye z -3 gives 3, divided by w 3.
    r.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.At(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    // Puts the negated eye z into w, so farther points shrink.
    r.At(3, 2) = -1;
    return r;
}

}  // namespace platform::gles
