/*
 * Maps model names to small recipes that assemble primitives in a MeshBuilder. BuildModel lowers
 * the requested name, looks it up in one ordered table and runs the recipe on a fresh builder, so
 * each call builds the mesh anew. ModelNames reads the same table, so a new entry appears in both.
 */
#include "platform/gles/ModelLibrary.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace platform::gles {

namespace {

using engine::Color;

// Tint 1 by default, so the material's colour replaces the vertex colour; the paints below have
// tint 0 and keep their own.
constexpr PartPaint kTinted{};
constexpr PartPaint kWhite{{1, 1, 1, 1}, 0};
constexpr PartPaint kSkin{{0.98f, 0.80f, 0.66f, 1}, 0};
constexpr PartPaint kSteel{{0.78f, 0.80f, 0.84f, 1}, 0};
constexpr PartPaint kDark{{0.25f, 0.26f, 0.30f, 1}, 0};
constexpr PartPaint kGold{{1.0f, 0.80f, 0.20f, 1}, 0};

// A figure of the finale or the runner: a capsule body in the material's colour and a bald head.
void Person(MeshBuilder& m, float x) {
    // A capsule is 2 high before scaling, so 0.25 gives legs from y = 0 to 0.5. The body spans
    // 0.45 to 1.25, overlapping them slightly, and the head sits on top up to 1.75.
    m.Capsule({{x - 0.13f, 0.25f, 0}, {0.18f, 0.25f, 0.18f}}, kDark);  // legs, from the ground
    m.Capsule({{x + 0.13f, 0.25f, 0}, {0.18f, 0.25f, 0.18f}}, kDark);
    m.Capsule({{x, 0.85f, 0}, {0.55f, 0.4f, 0.45f}}, kTinted);
    m.Sphere({{x, 1.5f, 0}, {0.5f, 0.5f, 0.5f}}, kSkin);
}

void Bottle(MeshBuilder& m, float shoulder) {
    m.Cylinder({{0, 0.45f, 0}, {0.5f, 0.45f, 0.5f}}, kTinted);
    m.Cone({{0, 0.9f + shoulder / 2, 0}, {0.5f, shoulder, 0.5f}}, kTinted);
    m.Cylinder({{0, 1.0f + shoulder, 0}, {0.22f, 0.1f, 0.22f}}, kWhite);
    // Reaches z = -0.26, just proud of the body's radius of 0.25, so the label is not buried.
    m.Box({{0, 0.45f, -0.24f}, {0.3f, 0.35f, 0.04f}}, kWhite);  // label
}

using Maker = std::function<void(MeshBuilder&)>;

// Names must be lower case here, because only the requested name is lowered. The search takes the
// first match, so a repeated name would never reach its second recipe.
const std::vector<std::pair<std::string, Maker>>& Makers() {
    static const std::vector<std::pair<std::string, Maker>> makers = {
        {"box", [](MeshBuilder& m) { m.Box(); }},
        {"cube", [](MeshBuilder& m) { m.Box(); }},
        {"cylinder", [](MeshBuilder& m) { m.Cylinder(); }},
        {"cone", [](MeshBuilder& m) { m.Cone(); }},
        {"sphere", [](MeshBuilder& m) { m.Sphere(); }},
        {"capsule", [](MeshBuilder& m) { m.Capsule(); }},
        {"plane", [](MeshBuilder& m) { m.Plane(); }},
        {"quad", [](MeshBuilder& m) { m.Quad(); }},
        {"disc",
         [](MeshBuilder& m) {
             // Turning the cylinder 90 degrees about x points its flat ends along z; it is 0.02
             // thick.
             m.Cylinder({{}, {1, 0.01f, 1}, {90, 0, 0}}, kTinted, 20);
         }},
        {"runner", [](MeshBuilder& m) { Person(m, 0); }},
        {"figure", [](MeshBuilder& m) { Person(m, 0); }},
        {"couple",
         [](MeshBuilder& m) {
             // Bodies are 0.55 wide, so this spacing leaves a gap of 0.15.
             Person(m, -0.35f);
             Person(m, 0.35f);
         }},
        {"shampoo", [](MeshBuilder& m) { Bottle(m, 0.2f); }},
        {"bottle", [](MeshBuilder& m) { Bottle(m, 0.2f); }},
        {"conditioner", [](MeshBuilder& m) { Bottle(m, 0.08f); }},
        {"haircolor",
         [](MeshBuilder& m) {
             m.Box({{0, 0.4f, 0}, {0.8f, 0.8f, 0.4f}}, kTinted);
             m.Box({{0, 0.45f, -0.21f}, {0.5f, 0.4f, 0.02f}}, kWhite);
         }},
        {"scissors",
         [](MeshBuilder& m) {
             // The blades cross at y = 0.75, and their lower ends run into the two handles.
             m.Box({{0, 0.75f, 0}, {0.12f, 1.0f, 0.05f}, {0, 0, 18}}, kSteel);
             m.Box({{0, 0.75f, 0}, {0.12f, 1.0f, 0.05f}, {0, 0, -18}}, kSteel);
             m.Cylinder({{-0.2f, 0.15f, 0}, {0.28f, 0.04f, 0.28f}, {90, 0, 0}}, kTinted);
             m.Cylinder({{0.2f, 0.15f, 0}, {0.28f, 0.04f, 0.28f}, {90, 0, 0}}, kTinted);
         }},
        {"razor",
         [](MeshBuilder& m) {
             m.Box({{0, 0.45f, 0}, {0.14f, 0.9f, 0.14f}}, kTinted);
             m.Box({{0, 0.98f, 0}, {0.6f, 0.16f, 0.12f}}, kSteel);
         }},
        {"coin",
         [](MeshBuilder& m) {
             m.Cylinder({{0, 0.5f, 0}, {0.6f, 0.05f, 0.6f}, {90, 0, 0}}, kGold);
         }},
    };
    return makers;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<MeshData> BuildModel(std::string_view name) {
    const std::string key = Lower(name);
    for (const auto& [known, make] : Makers()) {
        if (known != key) continue;
        MeshBuilder builder;
        make(builder);
        return builder.Take();
    }
    return std::nullopt;
}

const std::vector<std::string>& ModelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Makers()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

}  // namespace platform::gles
