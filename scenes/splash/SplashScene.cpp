#include "scenes/splash/SplashScene.h"

#include "engine/Engine.h"
#include "game/screens/Splash.h"
#include "scenes/AdManagerObject.h"
#include "scenes/LogOverlayObject.h"
#include "scenes/SoundManagerObject.h"
#include "scenes/notifications/NotificationObjects.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::splash {

using namespace widgets;

void BuildSplashScene(engine::Engine& e) {
    BuildSoundManager(e);
    BuildAdManager(e);
    notifications::BuildNotificationObjects(e);
    BuildLogOverlay(e);
    engine::GameObject& canvas = MakeScreen(e, "SplashCanvas");
    canvas.AddComponent<Splash>();
    engine::GameObject& screen = SafeArea(canvas);
    MakeLabel(e, screen, "Title", {{0.5f, 0.5f}, {0, 260}, {1060, 220}}, "TRESS RUN", 150, kTitle);
    MakeLabel(e, screen, "Tagline", {{0.5f, 0.5f}, {0, 90}, {1000, 90}},
              "Grow it. Colour it. Spend it.", 56, kInk);
    MakeLabel(e, screen, "Hint", {{0.5f, 0}, {0, 330}, {1000, 70}}, "Loading", 48, kInk);
}

}  // namespace scenes::splash
