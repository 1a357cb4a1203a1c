#pragma once
// The sound manager's object of the first scene: the manager, its four channels as children, and
// the clip lists it plays from. It survives every scene load from then on.
namespace engine {
class Engine;
}

namespace scenes {
void BuildSoundManager(engine::Engine& e);
}  // namespace scenes
