/*
 * Builds triangle meshes in memory by appending vertices and indices to one growing pair of
 * arrays. Each primitive works out corners around its own origin and sends them through Vertex,
 * which places and paints them and hands back the indices that Triangle needs. Round shapes only
 * describe a profile of radius and height, which Lathe spins around y. Calls on one builder add
 * up, so a compound model is simply several primitives in the same data.
 */
#include "platform/gles/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform::gles {

using engine::Vec3;

namespace {
constexpr float kPi = 3.14159265358979f;
}

// Scale acts along the part's own axes, before the rotation tilts them. The returned index counts
// from the start of the whole mesh, not of the part: with 24 vertices already stored, the next one
// gets 24.
std::uint32_t MeshBuilder::Vertex(Vec3 local, const PartPlacement& at, const PartPaint& paint) {
    const Vec3 scaled = engine::Scale(local, at.scale);
    const Vec3 p = engine::Quat::FromEuler(at.eulerDegrees).Rotate(scaled) + at.position;
    data_.vertices.push_back(
        {p.x, p.y, p.z, paint.color.r, paint.color.g, paint.color.b, paint.tint});
    return static_cast<std::uint32_t>(data_.vertices.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    data_.indices.insert(data_.indices.end(), {a, b, c});
}

void MeshBuilder::Box(const PartPlacement& at, const PartPaint& paint) {
    // Each face gets its own corners so the flat shading sees a crisp edge.
    static constexpr float kFaces[6][4][3] = {
        {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},      // +z
        {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}},  // -z
        {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}},      // +x
        {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}},  // -x
        {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}},      // +y
        {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}},  // -y
    };
    // The table holds signs, halved here to give a unit box. Corners run around each face, so the
    // two triangles share the 0-2 diagonal; six faces make 24 vertices and 36 indices.
    for (const auto& face : kFaces) {
        std::uint32_t ids[4];
        for (int i = 0; i < 4; ++i)
            ids[i] = Vertex({face[i][0] * 0.5f, face[i][1] * 0.5f, face[i][2] * 0.5f}, at, paint);
        Triangle(ids[0], ids[1], ids[2]);
        Triangle(ids[0], ids[2], ids[3]);
    }
}

void MeshBuilder::Lathe(const std::vector<Ring>& rings, int sides, const PartPlacement& at,
                        const PartPaint& paint) {
    // Fewer than three sides would enclose no area.
    sides = std::max(sides, 3);
    // Ring vertices are addressed relative to this, since earlier parts may already be in the
    // arrays. `rings` must not be empty, because its first and last entries are read below.
    const auto base = static_cast<std::uint32_t>(data_.vertices.size());
    for (const Ring& ring : rings) {
        for (int s = 0; s < sides; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(sides);
            Vertex({std::cos(a) * ring.radius, ring.y, std::sin(a) * ring.radius}, at, paint);
        }
    }
    const auto n = static_cast<std::uint32_t>(sides);
    // A band joins each ring to the next. The modulo closes the loop without a second seam vertex:
    // with 12 sides, s = 11 connects back to s = 0. At a ring of radius zero, half of the band's
    // triangles collapse and cover nothing.
    for (std::uint32_t r = 0; r + 1 < rings.size(); ++r) {
        for (std::uint32_t s = 0; s < n; ++s) {
            const std::uint32_t a = base + r * n + s;
            const std::uint32_t b = base + r * n + (s + 1) % n;
            const std::uint32_t c = a + n;
            const std::uint32_t d = b + n;
            Triangle(a, c, b);
            Triangle(b, c, d);
        }
    }
    // Caps close the ends that have a radius.
    const auto cap = [&](std::uint32_t ringIndex, float y) {
        // The centre is appended after the rings, so offsets from `base` stay valid.
        const std::uint32_t centre = Vertex({0, y, 0}, at, paint);
        for (std::uint32_t s = 0; s < n; ++s)
            Triangle(centre, base + ringIndex * n + s, base + ringIndex * n + (s + 1) % n);
    };
    // With 12 sides a cylinder gets two caps and 26 vertices, a cone only its base and 25.
    if (rings.front().radius > 0) cap(0, rings.front().y);
    if (rings.back().radius > 0) cap(static_cast<std::uint32_t>(rings.size() - 1), rings.back().y);
}

void MeshBuilder::Cylinder(const PartPlacement& at, const PartPaint& paint, int sides) {
    Lathe({{0.5f, -1}, {0.5f, 1}}, sides, at, paint);
}

void MeshBuilder::Cone(const PartPlacement& at, const PartPaint& paint, int sides) {
    Lathe({{0.5f, -0.5f}, {0, 0.5f}}, sides, at, paint);
}

void MeshBuilder::Sphere(const PartPlacement& at, const PartPaint& paint, int rings, int sides) {
    // One ring is needed between the poles, or the profile has no width.
    rings = std::max(rings, 2);
    std::vector<Ring> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = kPi * static_cast<float>(i) / static_cast<float>(rings) - kPi / 2;
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a)});
    }
    // In floats the cosine at the poles is not exactly zero. Setting it keeps Lathe from adding a
    // needless tiny cap.
    profile.front().radius = 0;
    profile.back().radius = 0;
    Lathe(profile, sides, at, paint);
}

// The profile is two half spheres centred at y = -0.5 and 0.5. Each includes its own equator ring,
// and the band Lathe puts between those two rings becomes the straight side.
void MeshBuilder::Capsule(const PartPlacement& at, const PartPaint& paint, int sides) {
    constexpr int kCapRings = 4;
    std::vector<Ring> profile;
    for (int i = 0; i <= kCapRings; ++i) {  // lower half sphere
        const float a = -kPi / 2 + (kPi / 2) * static_cast<float>(i) / kCapRings;
        profile.push_back({0.5f * std::cos(a), -0.5f + 0.5f * std::sin(a)});
    }
    for (int i = 0; i <= kCapRings; ++i) {  // upper half sphere
        const float a = (kPi / 2) * static_cast<float>(i) / kCapRings;
        profile.push_back({0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    profile.front().radius = 0;
    profile.back().radius = 0;
    Lathe(profile, sides, at, paint);
}

void MeshBuilder::Plane(const PartPlacement& at, const PartPaint& paint) {
    const std::uint32_t a = Vertex({-5, 0, -5}, at, paint);
    const std::uint32_t b = Vertex({5, 0, -5}, at, paint);
    const std::uint32_t c = Vertex({5, 0, 5}, at, paint);
    const std::uint32_t d = Vertex({-5, 0, 5}, at, paint);
    // This corner order makes the triangle normals point to +y.
    Triangle(a, c, b);
    Triangle(a, d, c);
}

void MeshBuilder::Quad(const PartPlacement& at, const PartPaint& paint) {
    const std::uint32_t a = Vertex({-0.5f, -0.5f, 0}, at, paint);
    const std::uint32_t b = Vertex({0.5f, -0.5f, 0}, at, paint);
    const std::uint32_t c = Vertex({0.5f, 0.5f, 0}, at, paint);
    const std::uint32_t d = Vertex({-0.5f, 0.5f, 0}, at, paint);
    Triangle(a, b, c);
    Triangle(a, c, d);
}

Bounds MeshBounds(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Bounds b{{mesh.vertices[0].x, mesh.vertices[0].y, mesh.vertices[0].z},
             {mesh.vertices[0].x, mesh.vertices[0].y, mesh.vertices[0].z}};
    for (const MeshVertex& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.x), std::min(b.min.y, v.y), std::min(b.min.z, v.z)};
        b.max = {std::max(b.max.x, v.x), std::max(b.max.y, v.y), std::max(b.max.z, v.z)};
    }
    return b;
}

}  // namespace platform::gles
