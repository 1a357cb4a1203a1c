/*
 * Draws one frame of the 3D scene as seen by the chosen camera. Draw clears the target, paints the
 * sky, then draws opaque meshes, sprites, and finally trails and particles, setting the blend and
 * depth state each stage relies on. Meshes and sprites share one program, and sprites reuse the
 * view uniforms that DrawMeshes sets, so that order matters. Trails and particles only queue
 * world-space triangles, which FlushColored draws together at the end.
 */
#include "platform/gles/SceneRenderer.h"

#include "platform/gles/UiColors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace platform::gles {

using engine::Color;
using engine::Vec3;

namespace {

// Passes on the world position as well, because the fragment shader derives the face normal, the
// light and the fog distance from it.
constexpr const char* kMeshVertex = R"(#version 300 es
uniform mat4 uModel;
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aColor;
layout(location = 2) in float aTint;
out vec3 vWorld;
out vec3 vColor;
out float vTint;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vColor = aColor;
    vTint = aTint;
    gl_Position = uViewProjection * world;
}
)";

// Flat shading: the face normal comes from the screen-space slopes of the world position, so every
// triangle is one shade whatever the mesh's normals or the object's scale.
constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uEye;
uniform vec3 uFog;
uniform float uFogFar;
uniform float uUnlit;
in vec3 vWorld;
in vec3 vColor;
in float vTint;
out vec4 outColor;
void main() {
    vec3 n = normalize(cross(dFdx(vWorld), dFdy(vWorld)));
    vec3 toEye = uEye - vWorld;
    if (dot(n, toEye) < 0.0) n = -n;
    vec3 base = mix(vColor, uColor.rgb, vTint);
    vec3 light = normalize(vec3(-0.35, 0.85, -0.4));
    float diffuse = max(dot(n, light), 0.0);
    float sky = 0.5 + 0.5 * n.y;
    vec3 ambient = mix(vec3(0.34, 0.32, 0.38), vec3(0.50, 0.54, 0.62), sky);
    vec3 lit = base * (ambient + vec3(0.48) * diffuse);
    lit = mix(lit, base, uUnlit) + uEmission;
    float fog = clamp((length(toEye) - uFogFar * 0.45) / (uFogFar * 0.55), 0.0, 1.0);
    outColor = vec4(mix(lit, uFog, fog * fog), uColor.a);
}
)";

// Trail and particle vertices are already in world space, so there is no model matrix; their
// colours are drawn without light or fog.
constexpr const char* kColorVertex = R"(#version 300 es
uniform mat4 uViewProjection;
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPos, 1.0);
}
)";

constexpr const char* kColorFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Vectors too short to have a reliable direction become zero instead of being divided by almost
// nothing.
Vec3 Normalized(Vec3 v) {
    const float m = v.Magnitude();
    return m > 1e-6f ? v * (1 / m) : Vec3{};
}

Color Times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Maps the near plane to depth -1 and the far plane to 1. With near 1 and far 101 the terms are
// -0.02 and -1.02: a point 1 ahead of the camera has z = -1 and gives 0.02 - 1.02 = -1, and one
// 101 ahead gives 2.02 - 1.02 = 1.
Mat4 Orthographic(float halfHeight, float aspect, float nearPlane, float farPlane) {
    Mat4 r;
    const float halfWidth = halfHeight * aspect;
    r.At(0, 0) = 1 / halfWidth;
    r.At(1, 1) = 1 / halfHeight;
    r.At(2, 2) = -2 / (farPlane - nearPlane);
    r.At(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

}  // namespace

engine::Camera* ChooseCamera(engine::Engine& engine) {
    engine::Camera* best = nullptr;
    // The greatest depth wins; on a tie the first camera found stays, because the comparison is
    // strict. The result is null when no camera is active.
    for (engine::Camera* c : engine.FindObjectsOfType<engine::Camera>())
        if (c->IsActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

SceneRenderer::SceneRenderer()
    : meshProgram_(kMeshVertex, kMeshFragment),
      colorProgram_(kColorVertex, kColorFragment),
      colorVao_(MakeVertexArray()),
      colorBuffer_(MakeBuffer()) {
    // The attribute layout is recorded once here, with locations matching the colour shader. Later
    // frames only stream new vertices into the same buffer.
    glBindVertexArray(colorVao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, colorBuffer_.Id());
    constexpr auto kStride = static_cast<GLsizei>(sizeof(ColorVertex));
    FloatAttribute(0, 3, kStride, offsetof(ColorVertex, x));
    FloatAttribute(1, 4, kStride, offsetof(ColorVertex, r));
    glBindVertexArray(0);
}

void SceneRenderer::Draw(engine::Engine& engine, QuadBatch& batch, int width, int height,
                         engine::Vec2 shake) {
    // Comes before the early return below, so trails are updated even in frames without a camera.
    trails_.Update(engine);
    engine::Camera* camera = ChooseCamera(engine);
    const Color background = camera ? camera->backgroundColor : kSkyTop;
    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawSky(batch, background, width, height);
    // Without a camera the frame still gets its clear and its sky.
    if (!camera) return;

    const engine::Transform& t = camera->GetTransform();
    const engine::Quat rotation = t.Rotation();
    View view;
    view.right = rotation.Rotate({1, 0, 0});
    view.up = rotation.Rotate({0, 1, 0});
    // The shake moves the eye along the camera's own axes and leaves the rotation alone, so the
    // picture shifts without turning.
    view.eye = t.Position() + view.right * shake.x + view.up * shake.y;
    view.fog = Lerp(background, Color::White(), 0.35f);
    // The shader divides by this distance, so it must not be zero. Fog begins at 45 percent of it
    // and its strength is squared: with 100, a point 72.5 away is halfway through the range and
    // gets a quarter of the fog colour.
    view.fogFar = std::max(camera->farClip, 1.0f);
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1;
    // These limits keep the near plane in front of the eye and the far plane beyond it, since the
    // projection divides by their difference. The field of view is clamped below because 0 and 180
    // degrees have no usable projection.
    const float nearClip = std::max(camera->nearClip, 0.01f);
    const float farClip = std::max(camera->farClip, nearClip + 0.01f);
    const Mat4 projection =
        camera->orthographic
            ? Orthographic(camera->orthographicSize, aspect, nearClip, farClip)
            : Perspective(std::clamp(camera->fieldOfView, 1.0f, 179.0f), aspect, nearClip, farClip);
    view.viewProjection = projection * ViewMatrix(view.eye, rotation);

    glEnable(GL_DEPTH_TEST);
    // Accepting equal depth lets a later sprite in the same plane cover an earlier one.
    glDepthFunc(GL_LEQUAL);
    // Both sides of a triangle are drawn, and the shader turns each normal towards the eye, so
    // winding does not affect how a mesh looks.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    DrawMeshes(engine, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Sprites blend but still write depth. Sorting order therefore settles overlaps at equal
    // depth, while a nearer sprite drawn first still hides one behind it.
    DrawSprites(engine, view);
    // Trails and particles are tested against the scene but write no depth, so they cannot cut
    // holes in each other. The flush has to happen before writes are turned back on.
    glDepthMask(GL_FALSE);
    DrawTrails(view);
    DrawParticles(engine, view);
    FlushColored(view);
    // Must be restored, because glClear obeys the depth mask and the next frame could not clear
    // its depth otherwise.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Begin drops whatever the batch still held, so the caller should flush its own quads first. With
// the depth test off no depth is written either, and everything drawn later lands in front of the
// sky.
void SceneRenderer::DrawSky(QuadBatch& batch, Color top, int width, int height) {
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    const Color bottom = SkyAt(top, 0);
    QuadStyle style;
    style.colors = {bottom, bottom, top, top};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    batch.Begin(width, height);
    batch.Add({{{{0, 0}, {w, 0}, {w, h}, {0, h}}}}, style);
    batch.Flush();
}

void SceneRenderer::DrawMeshes(engine::Engine& engine, const View& view) {
    // Uniform values stay with the program, so the view is set once and only the model matrix,
    // colour and emission change per object.
    meshProgram_.Use();
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                       view.viewProjection.Data());
    glUniform3f(meshProgram_.Uniform("uEye"), view.eye.x, view.eye.y, view.eye.z);
    glUniform3f(meshProgram_.Uniform("uFog"), view.fog.r, view.fog.g, view.fog.b);
    glUniform1f(meshProgram_.Uniform("uFogFar"), view.fogFar);
    const GLint model = meshProgram_.Uniform("uModel");
    const GLint color = meshProgram_.Uniform("uColor");
    const GLint emission = meshProgram_.Uniform("uEmission");
    glUniform1f(meshProgram_.Uniform("uUnlit"), 0);
    for (engine::MeshRenderer* r : engine.FindObjectsOfType<engine::MeshRenderer>()) {
        if (!r->IsActiveAndEnabled()) continue;
        // Stands in when the renderer has no material; it lives until the end of this pass of the
        // loop, as long as `m` may refer to it.
        const engine::Material fallback;
        const engine::Material& m = r->sharedMaterial ? *r->sharedMaterial : fallback;
        const Color e = m.emissionEnabled ? m.emissionColor : Color::Black();
        glUniformMatrix4fv(model, 1, GL_FALSE, WorldMatrix(r->GetTransform()).Data());
        // Alpha is fixed at 1, since meshes are drawn with blending off.
        glUniform4f(color, m.color.r, m.color.g, m.color.b, 1);
        glUniform3f(emission, e.r, e.g, e.b);
        // An unknown mesh name gives null, and the object is skipped.
        if (const GpuMesh* mesh = meshes_.Get(r->mesh)) mesh->Draw();
    }
}

void SceneRenderer::DrawSprites(engine::Engine& engine, const View& view) {
    auto sprites = engine.FindObjectsOfType<engine::SpriteRenderer>();
    if (sprites.empty()) return;
    // A stable sort keeps sprites of equal order in the sequence the engine returned them.
    std::stable_sort(sprites.begin(), sprites.end(),
                     [](auto* a, auto* b) { return a->sortingOrder < b->sortingOrder; });
    meshProgram_.Use();
    // Unlit sprites show their plain colour, though fog still applies.
    glUniform1f(meshProgram_.Uniform("uUnlit"), 1);
    glUniform3f(meshProgram_.Uniform("uEmission"), 0, 0, 0);
    const GLint model = meshProgram_.Uniform("uModel");
    const GLint color = meshProgram_.Uniform("uColor");
    for (engine::SpriteRenderer* s : sprites) {
        if (!s->IsActiveAndEnabled()) continue;
        const engine::Transform& t = s->GetTransform();
        // The quad and the disc are both one unit across, so multiplying by `size` gives the
        // sprite's extent before the object's own scale.
        const Vec3 scale = engine::Scale(t.LossyScale(), {s->size.x, s->size.y, 1});
        glUniformMatrix4fv(model, 1, GL_FALSE, Trs(t.Position(), t.Rotation(), scale).Data());
        glUniform4f(color, s->color.r, s->color.g, s->color.b, s->color.a);
        if (const GpuMesh* mesh = meshes_.Get(s->sprite ? "quad" : "disc")) mesh->Draw();
    }
    glUniform1f(meshProgram_.Uniform("uUnlit"), 0);
    (void)view;
}

// Corners go around the outline, with 0 and 1 on the near edge and 2 and 3 on the far one; the
// colour blends between the edges. This only queues two triangles.
void SceneRenderer::Quad(const Vec3 c[4], const Color& near, const Color& far) {
    const auto v = [&](const Vec3& p, const Color& k) {
        colored_.push_back({p.x, p.y, p.z, k.r, k.g, k.b, k.a});
    };
    v(c[0], near);
    v(c[1], near);
    v(c[2], far);
    v(c[0], near);
    v(c[2], far);
    v(c[3], far);
}

void SceneRenderer::DrawTrails(const View& view) {
    for (const RecordedTrail& recorded : trails_.Trails()) {
        const engine::TrailRenderer* trail = recorded.trail.Get();
        // One point makes no ribbon, and a lifetime of zero or less would break the division
        // below.
        if (!trail || recorded.points.size() < 2 || trail->lifetime <= 0) continue;
        const Color tint = trail->sharedMaterial ? trail->sharedMaterial->color : Color::White();
        const double newest = recorded.points.back().time;
        // Age runs from 0 at the newest point to 1 at a full lifetime behind it. With lifetime
        // 0.5, a point 0.2 seconds older gets 0.4, so a width going from 0.2 to 0 is 0.12 there.
        const auto along = [&](const TrailPoint& p) {
            return std::clamp(static_cast<float>((newest - p.time) / trail->lifetime), 0.0f, 1.0f);
        };
        // One side vector per point, from its neighbours, so that neighbouring quads share their
        // edges: a ribbon that bends stays one ribbon instead of a zig-zag of loose pieces.
        const auto& points = recorded.points;
        const std::size_t n = points.size();
        Vec3 lastSide{1, 0, 0};
        const auto sideAt = [&](std::size_t i) {
            // The direction spans both neighbours, or just one at either end. Its cross product
            // with the line to the eye turns the ribbon's flat side to the camera.
            const Vec3 ahead = points[std::min(i + 1, n - 1)].position;
            const Vec3 behind = points[i == 0 ? 0 : i - 1].position;
            const Vec3 dir = ahead - behind;
            const Vec3 side = Cross(dir, view.eye - points[i].position);
            // When points coincide or the trail runs straight at the eye there is no usable side,
            // so the previous one is kept. This makes the result depend on call order: sideAt has
            // to be called from newest to oldest, once per point.
            if (side.Magnitude() > 1e-5f) lastSide = Normalized(side);
            return lastSide;
        };
        Vec3 sideA = sideAt(n - 1);
        // Walks from the newest point back, so n points give n - 1 quads. Stopping at 1 keeps the
        // unsigned i - 1 from wrapping.
        for (std::size_t i = n - 1; i > 0; --i) {
            const TrailPoint& a = points[i];
            const TrailPoint& b = points[i - 1];
            const Vec3 sideB = sideAt(i - 1);
            const float ta = along(a);
            const float tb = along(b);
            const float wa = engine::Lerp(trail->width, trail->endWidth, ta) / 2;
            const float wb = engine::Lerp(trail->width, trail->endWidth, tb) / 2;
            const Vec3 corners[4] = {a.position - sideA * wa, a.position + sideA * wa,
                                     b.position + sideB * wb, b.position - sideB * wb};
            Quad(corners, Times(Lerp(trail->startColor, trail->endColor, ta), tint),
                 Times(Lerp(trail->startColor, trail->endColor, tb), tint));
            // Reusing the side keeps the shared edge identical in both quads.
            sideA = sideB;
        }
    }
}

void SceneRenderer::DrawParticles(engine::Engine& engine, const View& view) {
    for (engine::ParticleSystem* system : engine.FindObjectsOfType<engine::ParticleSystem>()) {
        if (!system->Enabled()) continue;
        for (const engine::ParticleSystem::Particle& p : system->Particles()) {
            // A particle without a positive lifetime counts as finished and becomes fully
            // transparent.
            const float life = p.lifetime > 0 ? engine::Clamp01(p.age / p.lifetime) : 1;
            Color c = p.color;
            // Squaring holds the colour longer and fades late: at half its life a particle keeps
            // 75 percent of its alpha, at 90 percent only 19.
            c.a *= 1 - life * life;
            const float h = p.size / 2;
            // Built from the camera's own right and up axes, so the square always faces the view.
            const Vec3 r = view.right * h;
            const Vec3 u = view.up * h;
            const Vec3 corners[4] = {p.position - r - u, p.position + r - u, p.position + r + u,
                                     p.position - r + u};
            Quad(corners, c, c);
        }
    }
}

// Triangles are drawn in queue order, so particles blend over trails. Clearing afterwards keeps
// this frame's triangles out of the next one.
void SceneRenderer::FlushColored(const View& view) {
    if (colored_.empty()) return;
    colorProgram_.Use();
    glUniformMatrix4fv(colorProgram_.Uniform("uViewProjection"), 1, GL_FALSE,
                       view.viewProjection.Data());
    DrawStream(colorVao_, colorBuffer_, colored_);
    colored_.clear();
}

}  // namespace platform::gles
