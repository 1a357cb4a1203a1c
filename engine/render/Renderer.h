#pragma once
// The base of the components that draw something with a material (meshes, trails). Drawing is the
// platform's business: it reads `sharedMaterial` and the component's enabled switch each frame.
//
// Material sharing: `sharedMaterial` is the material as the scene assigned it, possibly shared with
// other renderers; writing to it changes all of them. GetMaterial() gives this renderer its own
// copy on the first call (and stores it in `sharedMaterial`), so code that recolours one item
// through its renderer leaves the others alone; later calls return that same copy.
#include "engine/Component.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
  public:
    MaterialRef sharedMaterial;

    // This renderer's own material, copied from the shared one on first use (a white default when
    // none was assigned).
    [[nodiscard]] Material& GetMaterial();
    // Assigning a material makes it the shared one again; GetMaterial() copies it anew.
    void SetSharedMaterial(MaterialRef material);
    [[nodiscard]] bool HasOwnMaterial() const { return ownsMaterial_; }

  private:
    bool ownsMaterial_ = false;
};

}  // namespace engine
