#pragma once
// The named meshes a mesh renderer can ask for: the primitives and the game's compound models
// (runner, bottles, colour box, scissors, razor, waiting figure, couple, coin), each a few
// primitives. Names are matched without regard to case. Compound models stand on y = 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gles/MeshBuilder.h"

namespace platform::gles {

// The mesh of that name, or nothing for a name the library does not know.
[[nodiscard]] std::optional<MeshData> BuildModel(std::string_view name);

// Every name BuildModel knows, primitives first.
[[nodiscard]] const std::vector<std::string>& ModelNames();

}  // namespace platform::gles
