/*
 * Turns named models into GPU buffers on first request and keeps them for later draws.
 * MeshCache::Get asks BuildModel for the data, and GpuMesh uploads it once and afterwards only
 * binds and draws.
 */
#include "platform/gles/MeshCache.h"

#include <cstddef>

#include "engine/Log.h"
#include "platform/gles/ModelLibrary.h"

namespace platform::gles {

GpuMesh::GpuMesh(const MeshData& data)
    : vao_(MakeVertexArray()),
      vertices_(MakeBuffer()),
      indices_(MakeBuffer()),
      indexCount_(static_cast<GLsizei>(data.indices.size())) {
    // The vertex array stays bound during setup because it records the index buffer binding along
    // with the attributes. The attribute numbers match the locations in the mesh vertex shader.
    glBindVertexArray(vao_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Id());
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    constexpr auto kStride = static_cast<GLsizei>(sizeof(MeshVertex));
    FloatAttribute(0, 3, kStride, offsetof(MeshVertex, x));
    FloatAttribute(1, 3, kStride, offsetof(MeshVertex, r));
    FloatAttribute(2, 1, kStride, offsetof(MeshVertex, tint));
    glBindVertexArray(0);
}

// The caller must have set the program and its uniforms. The null pointer means offset zero in the
// recorded index buffer.
void GpuMesh::Draw() const {
    glBindVertexArray(vao_.Id());
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
}

const GpuMesh* MeshCache::Get(const std::string& name) {
    auto it = meshes_.find(name);
    if (it == meshes_.end()) {
        // A failed build is stored too, as an empty optional, so it is neither retried nor logged
        // again. Keys keep their case, so "Box" and "box" get separate entries.
        auto data = BuildModel(name);
        if (!data) engine::Log::Warning("No model named \"" + name + "\" to draw.");
        it = meshes_
                 .emplace(name, data ? std::optional<GpuMesh>(std::in_place, *data) : std::nullopt)
                 .first;
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace platform::gles
