#include "scenes/game/hud/StartPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/run/GameStartRVPanel.h"
#include "scenes/game/hud/HudWidgets.h"

namespace scenes::game::hud {

using engine::GameObject;

GameStartRVPanel& BuildStartPanel(engine::Engine& e, GameObject& canvas) {
    GameObject& root = MakeFill(e, &canvas, "StartPanel");
    auto& panel = root.AddComponent<GameStartRVPanel>();

    // After watching, the offer is gone and this button lets the run go on.
    constexpr engine::Vec2 kButton{600, 170};
    auto& play = MakeButton(e, root, "PlayButton", {{0.5f, 0.5f}, {0, -300}, kButton}, "PLAY",
                            kPink, ENGINE_BIND(&panel, GameStartRVPanel::MakeControllerOn));
    play.BindInScene(SetActiveBinding(play.Object(), false));
    play.Object().SetActive(false);

    // The offer is modal: the dim behind its card takes the presses meant for the level's own
    // buttons (the pause button would open its card under this one), and goes with the card.
    GameObject& shade = MakeFill(e, &root, "RvButton");
    shade.AddComponent<engine::ui::Image>().color = kDim;
    panel.RvButton = shade;
    GameObject& offer =
        MakePanel(e, shade, "OfferCard", {{0.5f, 0.5f}, {0, -300}, {860, 600}}, kCard);
    MakeLabel(e, offer, "OfferTitle", {{0.5f, 1}, {0, -90}, {800, 110}}, "BONUS START", 84, kInk);
    MakeButton(e, offer, "WatchButton", {{0.5f, 0.5f}, {0, -10}, {700, 170}}, "WATCH VIDEO", kGold,
               ENGINE_BIND(&panel, GameStartRVPanel::OnRvButtonClick))
        .BindInScene(SetActiveBinding(play.Object(), true));
    MakeButton(e, offer, "NoThanksButton", {{0.5f, 0}, {0, 110}, {480, 140}}, "NO THANKS", kPlum,
               ENGINE_BIND(&panel, GameStartRVPanel::MakeControllerOn));
    return panel;
}

}  // namespace scenes::game::hud
