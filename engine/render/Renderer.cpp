/*
 * Clones or creates a private material on the first request; a flag makes later requests reuse it
 * until another is assigned.
 */
#include "engine/render/Renderer.h"

#include <utility>

namespace engine {

Material& Renderer::GetMaterial() {
    if (!ownsMaterial_) {
        sharedMaterial =
            sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : MakeMaterial();
        ownsMaterial_ = true;
    }
    return *sharedMaterial;
}

void Renderer::SetSharedMaterial(MaterialRef material) {
    sharedMaterial = std::move(material);
    ownsMaterial_ = false;
}

}  // namespace engine
