#pragma once
// Draws a mesh at its object's transform: a primitive ("box", "cylinder", "sphere", "capsule",
// "plane", "quad") or a named model the platform's model library knows. Names match without regard
// to case; an unknown name is the platform's to report (it draws nothing for it).
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
  public:
    std::string mesh = "box";
};

}  // namespace engine
