#pragma once
// A surface's look: a base colour and an emission colour with its switch. Materials are values
// shared by reference: every renderer that holds the same shared_ptr shows the same change. A
// renderer hands out a private copy when code asks for its material (see Renderer).
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::White();
    Color emissionColor = Color::Black();
    bool emissionEnabled = false;

    // Sets the emission colour and switches emission on, the usual way to make a surface glow.
    void SetEmission(Color c) {
        emissionColor = c;
        emissionEnabled = true;
    }
};

using MaterialRef = std::shared_ptr<Material>;

[[nodiscard]] inline MaterialRef MakeMaterial(Color color = Color::White(), std::string name = {}) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
}

}  // namespace engine
