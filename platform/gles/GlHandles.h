/*
 * Ties the lifetime of GL objects to C++ objects and adds small helpers for vertex data. The Make
 * functions generate an id and wrap it at once, so it has an owner from the start. Handles must be
 * made, reset and destroyed while the GL context is current.
 */
#pragma once
// Owning handles for GL objects: each deletes its object when it goes, moves but never copies.
#include <epoxy/gl.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace platform::gles {

// The delete function is part of the type, so a buffer handle cannot be passed where a texture
// handle is expected, and no pointer is stored per handle.
template <void (*Delete)(GLuint)>
class GlHandle {
  public:
    GlHandle() = default;
    explicit GlHandle(GLuint id) : id_(id) {}
    GlHandle(GlHandle&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        if (this != &other) {
            // The object held so far is deleted before the new id is taken over; the self check
            // keeps a handle from deleting its own object.
            Reset();
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle() { Reset(); }

    [[nodiscard]] GLuint Id() const { return id_; }
    [[nodiscard]] explicit operator bool() const { return id_ != 0; }
    void Reset() {
        // Id 0 means nothing is owned, which makes a second Reset or a moved-from handle harmless.
        if (id_) Delete(id_);
        id_ = 0;
    }

  private:
    GLuint id_ = 0;
};

namespace gl_delete {
// GL deletes these by count and array; the wrapper gives the one-id signature the template needs.
inline void Buffer(GLuint id) {
    glDeleteBuffers(1, &id);
}
inline void VertexArray(GLuint id) {
    glDeleteVertexArrays(1, &id);
}
inline void Texture(GLuint id) {
    glDeleteTextures(1, &id);
}
inline void Program(GLuint id) {
    glDeleteProgram(id);
}
inline void Shader(GLuint id) {
    glDeleteShader(id);
}
}  // namespace gl_delete

using GlBuffer = GlHandle<gl_delete::Buffer>;
using GlVertexArray = GlHandle<gl_delete::VertexArray>;
using GlTexture = GlHandle<gl_delete::Texture>;
using GlProgramId = GlHandle<gl_delete::Program>;
using GlShader = GlHandle<gl_delete::Shader>;

[[nodiscard]] inline GlBuffer MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return GlBuffer(id);
}
[[nodiscard]] inline GlVertexArray MakeVertexArray() {
    GLuint id = 0;
    glGenVertexArrays(1, &id);
    return GlVertexArray(id);
}
[[nodiscard]] inline GlTexture MakeTexture() {
    GLuint id = 0;
    glGenTextures(1, &id);
    return GlTexture(id);
}

// Vertex attribute `index`: `count` floats at `offset` bytes into each vertex of `stride` bytes.
inline void FloatAttribute(GLuint index, GLint count, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Stored in the bound vertex array together with the buffer now bound to GL_ARRAY_BUFFER, so
    // bind both first. Two floats after another two have stride 16 and offset 8.
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset));
}

// Refills a vertex buffer made anew each frame and draws it as triangles.
template <class Vertex>
void DrawStream(const GlVertexArray& vao, const GlBuffer& buffer,
                const std::vector<Vertex>& vertices) {
    glBindVertexArray(vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    // Replaces the whole store, so the vertex count may differ between calls.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

}  // namespace platform::gles
