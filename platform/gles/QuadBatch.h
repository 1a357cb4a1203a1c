#pragma once
// Coloured, optionally textured and optionally rounded quads in screen pixels (origin bottom
// left), gathered and drawn in as few calls as the textures allow. Used for the UI and the sky.
#include <array>
#include <vector>

#include "engine/Math.h"
#include "platform/gles/GlHandles.h"
#include "platform/gles/GlProgram.h"

namespace platform::gles {

struct QuadCorners {
    // bottom left, bottom right, top right, top left
    std::array<engine::Vec2, 4> points;
};

struct QuadStyle {
    std::array<engine::Color, 4> colors;  // per corner, same order as the points
    engine::Vec2 uvMin{0, 0};
    engine::Vec2 uvMax{1, 1};
    engine::Vec2 size{};  // the quad's own width and height, for the rounded corners
    float cornerRadius = 0;
    GLuint texture = 0;  // 0: plain colour
};

class QuadBatch {
  public:
    QuadBatch();

    // Starts a frame of `width` x `height` pixels.
    void Begin(int width, int height);
    void Add(const QuadCorners& corners, const QuadStyle& style);
    // Draws what was gathered so far (before a scissor change, and at the end).
    void Flush();

  private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, lx, ly, hw, hh, radius;
    };
    GlProgram program_;
    GlVertexArray vao_;
    GlBuffer buffer_;
    GlTexture white_;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    int width_ = 1;
    int height_ = 1;
};

}  // namespace platform::gles
