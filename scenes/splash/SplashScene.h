#pragma once
// The app's first scene, "Splash": the objects that outlive every scene (the sound manager, the
// ad coordinator with its companions), the reminders' objects, and the title the player sees for
// five seconds.
namespace engine {
class Engine;
}

namespace scenes::splash {
void BuildSplashScene(engine::Engine& e);
}  // namespace scenes::splash
