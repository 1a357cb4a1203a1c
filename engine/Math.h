/*
 * The types are plain aggregates passed by value, with component-wise arithmetic on the vectors.
 * Vectors start at zero and colours at opaque white. The Vec3 and Color Lerp overloads apply the
 * scalar Lerp to each component, so the clamp in Clamp01 governs all of them.
 */
#pragma once
// Small value types of the engine: vectors, colours and the scalar helpers the game leans on.
#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    // Exact comparison with no tolerance: results that differ by rounding are unequal, and so is
    // anything holding a NaN.
    friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr bool operator==(Vec3, Vec3) = default;
    // Saves the square root when only comparing lengths, but the limit must be squared too: (3, 4,
    // 0) gives 25 here and 5 from Magnitude.
    [[nodiscard]] constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    [[nodiscard]] static constexpr Vec3 One() { return {1, 1, 1}; }
};

[[nodiscard]] constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
};

// A NaN fails both comparisons and comes back unchanged.
[[nodiscard]] constexpr float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
// Interpolation with the factor clamped to [0, 1], the form the game's steering uses.
[[nodiscard]] constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// A factor outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 this gives 15, where Lerp stops
// at 10.
[[nodiscard]] constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
[[nodiscard]] constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}
// Alpha is blended like the colour channels.
[[nodiscard]] constexpr Color Lerp(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Multiply degrees by this to get radians: 90 becomes about 1.5708.
inline constexpr float kDeg2Rad = 3.14159265358979f / 180.0f;
inline constexpr float kRad2Deg = 180.0f / 3.14159265358979f;

}  // namespace engine
