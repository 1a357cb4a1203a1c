#pragma once
// Draws the world of the loaded scenes from the chosen camera: a sky gradient, every mesh
// renderer with flat shading (per-material colour and emission), trails as camera-facing ribbons,
// particles as billboards and sprites as flat discs or quads.
#include <vector>

#include "engine/Math.h"
#include "platform/gles/GlHandles.h"
#include "platform/gles/GlProgram.h"
#include "platform/gles/Mat4.h"
#include "platform/gles/MeshCache.h"
#include "platform/gles/QuadBatch.h"
#include "platform/gles/TrailRecorder.h"

namespace engine {
class Camera;
class Engine;
}  // namespace engine

namespace platform::gles {

// The enabled camera of the highest depth on an active object (the first of equals), or null.
[[nodiscard]] engine::Camera* ChooseCamera(engine::Engine& engine);

class SceneRenderer {
  public:
    SceneRenderer();

    // `shake` moves the camera along its own right and up axes (the desktop's vibration).
    void Draw(engine::Engine& engine, QuadBatch& batch, int width, int height, engine::Vec2 shake);

  private:
    struct View {
        Mat4 viewProjection;
        engine::Vec3 eye;
        engine::Vec3 right;
        engine::Vec3 up;
        engine::Color fog;
        float fogFar = 1000;
    };
    struct ColorVertex {
        float x, y, z, r, g, b, a;
    };

    void DrawSky(QuadBatch& batch, engine::Color top, int width, int height);
    void DrawMeshes(engine::Engine& engine, const View& view);
    void DrawSprites(engine::Engine& engine, const View& view);
    void DrawTrails(const View& view);
    void DrawParticles(engine::Engine& engine, const View& view);
    void Quad(const engine::Vec3 corners[4], const engine::Color& near, const engine::Color& far);
    void FlushColored(const View& view);

    GlProgram meshProgram_;
    GlProgram colorProgram_;
    MeshCache meshes_;
    TrailRecorder trails_;
    GlVertexArray colorVao_;
    GlBuffer colorBuffer_;
    std::vector<ColorVertex> colored_;
};

}  // namespace platform::gles
