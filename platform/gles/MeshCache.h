#pragma once
// Meshes on the GPU by name, built from the model library the first time a name is drawn. A name
// the library does not know draws nothing and is logged once.
#include <map>
#include <optional>
#include <string>

#include "platform/gles/GlHandles.h"
#include "platform/gles/MeshBuilder.h"

namespace platform::gles {

class GpuMesh {
  public:
    explicit GpuMesh(const MeshData& data);
    void Draw() const;

  private:
    GlVertexArray vao_;
    GlBuffer vertices_;
    GlBuffer indices_;
    GLsizei indexCount_ = 0;
};

class MeshCache {
  public:
    // Null for a name the model library does not know.
    [[nodiscard]] const GpuMesh* Get(const std::string& name);

  private:
    std::map<std::string, std::optional<GpuMesh>, std::less<>> meshes_;
};

}  // namespace platform::gles
