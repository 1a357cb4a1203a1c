#include "scenes/game/hud/StartPanel.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/run/GameStartRVPanel.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/game/hud/TrackTouchStart.h"

namespace scenes::game::hud {

using engine::GameObject;

GameStartRVPanel& BuildStartPanel(engine::Engine& e, GameObject& canvas, GameObject& pausePanel) {
    GameObject& root = MakeFill(e, &canvas, "StartPanel");
    auto& panel = root.AddComponent<GameStartRVPanel>();

    // After watching, the offer is gone and this button (or a touch on the road) lets the run go.
    constexpr engine::Vec2 kButton{600, 170};
    auto& play = MakeButton(e, root, "PlayButton", {{0.5f, 0.5f}, {0, 170}, kButton}, "PLAY", kPink,
                            ENGINE_BIND(&panel, GameStartRVPanel::MakeControllerOn));
    play.BindInScene(SetActiveBinding(play.Object(), false));
    play.Object().SetActive(false);

    // The offer is a card above the road's middle, nothing more: the road around it stays open,
    // and the first touch there starts the run (TrackTouchStart), which also takes the offer away.
    GameObject& offer = MakePanel(e, root, "RvButton", {{0.5f, 0.5f}, {0, 160}, {760, 300}}, kCard);
    panel.RvButton = offer;
    MakeLabel(e, offer, "OfferTitle", {{0.5f, 1}, {0, -50}, {700, 80}}, "BONUS START", 60, kInk);
    MakeButton(e, offer, "WatchButton", {{0.5f, 0.5f}, {0, -5}, {600, 140}}, "WATCH VIDEO", kGold,
               ENGINE_BIND(&panel, GameStartRVPanel::OnRvButtonClick))
        .BindInScene(SetActiveBinding(play.Object(), true));
    MakeLabel(e, offer, "OfferSkip", {{0.5f, 0}, {0, 60}, {740, 60}}, "OR TOUCH THE ROAD TO RUN",
              40, kPlum);

    auto& touch = root.AddComponent<TrackTouchStart>();
    touch.panel = panel;
    touch.playButton = play.Object();
    touch.pausePanel = pausePanel;
    return panel;
}

}  // namespace scenes::game::hud
