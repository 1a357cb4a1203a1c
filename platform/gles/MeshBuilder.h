#pragma once
// Low-poly meshes made on the CPU: the primitives (box, cylinder, sphere, capsule, plane, quad)
// and compound models put together from them. No GL here, so shapes can be checked headless.
//
// Sizes follow the usual primitive conventions: box 1 x 1 x 1, sphere of diameter 1, cylinder and
// capsule of diameter 1 and height 2 along y, plane 10 x 10 on the x-z ground, quad 1 x 1 facing
// -z. Every vertex carries its own colour and a tint weight: 1 takes the material's colour, 0 keeps
// the vertex colour (a bottle's white cap on a coloured body), anything between mixes the two.
#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace platform::gles {

struct MeshVertex {
    float x, y, z;
    float r, g, b;
    float tint;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// Colour and tint of the part being added.
struct PartPaint {
    engine::Color color = engine::Color::White();
    float tint = 1;  // share of the material's colour
};

// Placement of a part inside the model: scale, then rotate, then move.
struct PartPlacement {
    engine::Vec3 position{};
    engine::Vec3 scale = engine::Vec3::One();
    engine::Vec3 eulerDegrees{};
};

class MeshBuilder {
  public:
    void Box(const PartPlacement& at = {}, const PartPaint& paint = {});
    void Cylinder(const PartPlacement& at = {}, const PartPaint& paint = {}, int sides = 12);
    void Cone(const PartPlacement& at = {}, const PartPaint& paint = {}, int sides = 12);
    void Sphere(const PartPlacement& at = {}, const PartPaint& paint = {}, int rings = 8,
                int sides = 12);
    void Capsule(const PartPlacement& at = {}, const PartPaint& paint = {}, int sides = 12);
    void Plane(const PartPlacement& at = {}, const PartPaint& paint = {});
    void Quad(const PartPlacement& at = {}, const PartPaint& paint = {});

    [[nodiscard]] const MeshData& Data() const { return data_; }
    [[nodiscard]] MeshData Take() { return std::move(data_); }

  private:
    // A surface of revolution around y: rings of (radius, height) pairs from bottom to top.
    struct Ring {
        float radius;
        float y;
    };
    void Lathe(const std::vector<Ring>& rings, int sides, const PartPlacement& at,
               const PartPaint& paint);
    std::uint32_t Vertex(engine::Vec3 local, const PartPlacement& at, const PartPaint& paint);
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    MeshData data_;
};

// The min and max corners of a mesh's vertices (zero for an empty mesh).
struct Bounds {
    engine::Vec3 min{};
    engine::Vec3 max{};
};
[[nodiscard]] Bounds MeshBounds(const MeshData& mesh);

}  // namespace platform::gles
