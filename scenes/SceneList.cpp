#include "scenes/SceneList.h"

#include "engine/Scene.h"

namespace scenes {
void RegisterAll(engine::SceneRegistry&) {}
}  // namespace scenes
