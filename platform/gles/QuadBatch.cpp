/*
 * Collects screen-space quads as triangles and draws them in runs that share a texture. Begin sets
 * the pixel size and empties the queue, Add appends six vertices per quad, and Flush uploads and
 * draws them. Add flushes by itself when the texture changes, but the last run waits for an
 * explicit Flush. Blend and depth state are left to the caller.
 */
#include "platform/gles/QuadBatch.h"

#include <cstddef>

namespace platform::gles {

namespace {

// Maps pixels to clip space: on a screen 800 wide, x = 0 becomes -1, 400 becomes 0 and 800 becomes
// 1.
constexpr const char* kVertex = R"(#version 300 es
uniform vec2 uScreen;
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Rounded corners come from the distance to a rounded box, softened over one pixel.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vShape;
out vec4 outColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    float radius = vShape.z;
    if (radius > 0.0) {
        vec2 q = abs(vLocal) - vShape.xy + radius;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    outColor = c;
}
)";

}  // namespace

QuadBatch::QuadBatch()
    : program_(kVertex, kFragment),
      vao_(MakeVertexArray()),
      buffer_(MakeBuffer()),
      white_(MakeTexture()) {
    // Plain quads sample this single white texel, which leaves their vertex colour unchanged, so
    // one shader serves both kinds.
    const unsigned char white[4] = {255, 255, 255, 255};
    glBindTexture(GL_TEXTURE_2D, white_.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    glBindVertexArray(vao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer_.Id());
    constexpr auto kStride = static_cast<GLsizei>(sizeof(Vertex));
    FloatAttribute(0, 2, kStride, offsetof(Vertex, x));
    FloatAttribute(1, 2, kStride, offsetof(Vertex, u));
    FloatAttribute(2, 4, kStride, offsetof(Vertex, r));
    FloatAttribute(3, 2, kStride, offsetof(Vertex, lx));
    FloatAttribute(4, 3, kStride, offsetof(Vertex, hw));
    glBindVertexArray(0);
    vertices_.reserve(6 * 512);
}

void QuadBatch::Begin(int width, int height) {
    // A size of at least 1 keeps the shader from dividing by zero.
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
    vertices_.clear();
    // Zero is no generated texture's name, so the first Add always selects its texture.
    texture_ = 0;
}

void QuadBatch::Add(const QuadCorners& corners, const QuadStyle& style) {
    const GLuint texture = style.texture ? style.texture : white_.Id();
    // Queued vertices belong to the old texture and must be drawn before it is replaced. Textures
    // in the order A, A, B, A therefore cost three draws.
    if (texture != texture_) {
        Flush();
        texture_ = texture;
    }
    // Half sizes and local positions feed the rounding. For a 100 x 40 quad with radius 10, the
    // outermost corner is about 4.1 pixels outside the curve and gets alpha 0, while the middle of
    // an edge gets half. With radius 0 the shader skips this, so `size` may stay unset.
    const float hw = style.size.x / 2;
    const float hh = style.size.y / 2;
    // Bottom corners take uvMax.y, so v grows downward on screen and images uploaded top row first
    // stand upright.
    const engine::Vec2 uv[4] = {{style.uvMin.x, style.uvMax.y},
                                {style.uvMax.x, style.uvMax.y},
                                {style.uvMax.x, style.uvMin.y},
                                {style.uvMin.x, style.uvMin.y}};
    const engine::Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    const auto vertex = [&](int i) {
        const engine::Color& c = style.colors[static_cast<std::size_t>(i)];
        const engine::Vec2& p = corners.points[static_cast<std::size_t>(i)];
        vertices_.push_back({p.x, p.y, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a, local[i].x, local[i].y,
                             hw, hh, style.cornerRadius});
    };
    for (int i : {0, 1, 2, 0, 2, 3}) vertex(i);
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    program_.Use();
    glUniform2f(program_.Uniform("uScreen"), static_cast<float>(width_),
                static_cast<float>(height_));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    DrawStream(vao_, buffer_, vertices_);
    vertices_.clear();
}

}  // namespace platform::gles
