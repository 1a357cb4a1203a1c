/*
 * Builds three small linked scenes and registers them by name. The boot scene creates the
 * long-lived service objects and a loader that goes on to the menu; the menu and the level each
 * put one logic component on their canvas and bind their buttons to it. Scenes refer to each other
 * by the name constants that are also used for registration, so the two uses cannot drift apart.
 */
#include "scenes/demo/DemoScenes.h"

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/AdManagerObject.h"
#include "scenes/SoundManagerObject.h"
#include "scenes/demo/BootLoader.h"
#include "scenes/demo/DemoLevel.h"
#include "scenes/demo/DemoMenu.h"
#include "scenes/demo/DemoServices.h"
#include "scenes/notifications/NotificationObjects.h"

namespace scenes::demo {
namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec2;

// Anchors at opposite corners with a size delta of zero make the rectangle as large as its parent,
// with no margin.
GameObject& MakeCanvas(Engine& e) {
    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    auto& rect = canvas.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return canvas;
}

engine::ui::Text& MakeText(Engine& e, GameObject& parent, const char* name, const char* text,
                           Vec2 position, float size) {
    GameObject& o = e.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    rect.anchoredPosition = position;
    // The box height follows the font: size 120 gives a box 180 high. The width stays at 900,
    // whatever the text.
    rect.sizeDelta = {900, size * 1.5f};
    auto& t = o.AddComponent<engine::ui::Text>();
    t.text = text;
    t.fontSize = size;
    return t;
}

engine::ui::Button& MakeButton(Engine& e, GameObject& parent, const char* name, const char* label,
                               Vec2 position) {
    // The image, the button and the rectangle share one object, and the label is a child centred
    // on it, so the label moves with the button.
    GameObject& o = e.CreateObject(name, &parent);
    auto& rect = o.AddComponent<engine::ui::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = {520, 160};
    o.AddComponent<engine::ui::Image>().color = {0.93f, 0.36f, 0.55f, 1};
    auto& button = o.AddComponent<engine::ui::Button>();
    MakeText(e, o, "Label", label, {0, 0}, 64);
    // The button comes back without an action; the caller binds one, once the component it should
    // call exists.
    return button;
}

void BuildBoot(Engine& e) {
    // Loading this scene again runs this line again. The new component then finds the surviving
    // one and destroys its own object, so the launch is not counted twice.
    e.CreateObject("Services").AddComponent<DemoServices>();
    BuildSoundManager(e);
    BuildAdManager(e);
    notifications::BuildNotificationObjects(e);
    GameObject& canvas = MakeCanvas(e);
    MakeText(e, canvas, "Title", "Tress Run", {0, 200}, 120);
    auto& loader = canvas.AddComponent<BootLoader>();
    // Safe to set after the component is added, because the loader first uses the name after its
    // wait, which starts on the first frame.
    loader.nextScene = kMenu;
}

void BuildMenu(Engine& e) {
    GameObject& canvas = MakeCanvas(e);
    auto& menu = canvas.AddComponent<DemoMenu>();
    menu.levelScene = kLevel;
    MakeText(e, canvas, "Title", "Tress Run", {0, 500}, 120);
    MakeButton(e, canvas, "PlayButton", "Play", {0, -200})
        .BindInScene(ENGINE_BIND(&menu, DemoMenu::PlayButton));
}

void BuildLevel(Engine& e) {
    GameObject& canvas = MakeCanvas(e);
    auto& level = canvas.AddComponent<DemoLevel>();
    level.menuScene = kMenu;
    // The level writes to this label on each frame, so the reference must be set before frames
    // run. The starting text matches what the counter shows at zero seconds.
    level.counter = MakeText(e, canvas, "Counter", "Seconds: 0", {0, 600}, 96);
    MakeButton(e, canvas, "BackButton", "Back", {0, -700})
        .BindInScene(ENGINE_BIND(&level, DemoLevel::OnBackButtonClick));
    MakeButton(e, canvas, "CheerButton", "Cheer", {0, -400})
        .BindInScene(ENGINE_BIND(&level, DemoLevel::OnCheerButtonClick));
}

}  // namespace

// Registration stores the builders under their names; nothing is built until a scene is loaded.
void RegisterDemoScenes(engine::SceneRegistry& registry) {
    registry.Add(kBoot, BuildBoot);
    registry.Add(kMenu, BuildMenu);
    registry.Add(kLevel, BuildLevel);
}

}  // namespace scenes::demo
