/*
 * Builds the daily gift screen around one logic component on the canvas. The title bar comes from
 * the shared menu frame, and its back button is bound to that component. The gift, amount label,
 * particle burst, claim button and wait panel are then made and stored in the component's fields,
 * through which it drives them at run time. The amount label and the wait panel start hidden.
 */
#include "scenes/daily/DailyScene.h"
#include "scenes/Feedback.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/DailyRewardScene.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/menu/MenuFrame.h"

namespace scenes::daily {
namespace {

using engine::GameObject;
using namespace scenes::game::hud;

engine::ParticleSystem& BuildCelebration(engine::Engine& e, GameObject& parent) {
    auto& burst = MakeRect(e, parent, "Celebration", {{0.5f, 0.5f}, {}, {10, 10}})
                      .AddComponent<engine::ParticleSystem>();
    burst.startColor = kGold;
    burst.startSpeed = 9;
    burst.coneAngle = 80;
    // One burst of 80 particles at time 0, so the celebration comes out at once and not as a
    // stream.
    burst.bursts = {{0, 80}};
    return burst;
}

// Shown when a claim is refused: a card whose first child carries the time left.
GameObject& BuildWaitPanel(engine::Engine& e, GameObject& canvas) {
    GameObject& panel = MakeFill(e, &canvas, "InsuficientPanel");
    GameObject& card = MakePanel(e, panel, "Card", {{0.5f, 0.5f}, {0, 80}, {880, 520}}, kCard);
    // Must stay the first thing made on the card, since the time left is written to its first
    // child. It starts empty because the text depends on when the claim is made.
    MakeLabel(e, card, "WaitText", {{0.5f, 1}, {0, -170}, {800, 220}}, "", 58, kInk);
    // Closing needs no code in the screen component: the binding itself sets the panel inactive.
    MakeButton(e, card, "OkButton", {{0.5f, 0}, {0, 120}, {320, 150}}, "OK", kPlum,
               SetActiveBinding(panel, false));
    // The dim shade is on the panel itself, so hiding the panel removes shade and card together.
    panel.AddComponent<engine::ui::Image>().color = kDim;
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildDailyScene(engine::Engine& e) {
    GameObject& canvas = menu::MakeScreenCanvas(e, "DailyCanvas");
    auto& screen = canvas.AddComponent<DailyRewardScene>();
    const menu::MenuFrame frame = menu::BuildTitleBar(
        e, canvas, "DAILY GIFT", ENGINE_BIND(&screen, DailyRewardScene::OnBackButtonClick));
    screen.coinTxt = frame.coins;

    // The gift and the claim button hang under the frame's own canvas object, while the wait panel
    // below is attached to the outer canvas.
    GameObject& content = *frame.canvas;
    MakeLabel(e, content, "Caption", {{0.5f, 1}, {0, -360}, {900, 100}}, "A new gift every 4 hours",
              54, kInk);
    GameObject& gift = MakeRect(e, content, "Gift", {{0.5f, 1}, {0, -730}, {460, 460}});
    GameObject& box = MakePanel(e, gift, "RewardImage", {{0.5f, 0.5f}, {}, {400, 400}}, kPink);
    MakePanel(e, box, "Ribbon", {{0.5f, 0.5f}, {}, {70, 400}}, kGold);
    MakePanel(e, box, "Ribbon2", {{0.5f, 0.5f}, {}, {400, 70}}, kGold);
    screen.rewardImage = box;
    auto& amount =
        MakeLabel(e, gift, "RewardAmount", {{0.5f, 0.5f}, {}, {460, 200}}, "", 170, kGold);
    // The label has no text yet and stays inactive until the component has an amount to show.
    screen.rvtxt = amount;
    amount.Object().SetActive(false);
    screen.ps = BuildCelebration(e, gift);

    screen.claimButton =
        MakeButton(e, content, "ClaimButton", {{0.5f, 1}, {0, -1210}, {640, 180}}, "CLAIM", kPink,
                   ENGINE_BIND(&screen, DailyRewardScene::onClamButtonClick));
    // Reads the button back through the field, so it has to follow the assignment above.
    AddPulse(screen.claimButton->Object());
    screen.InsuficientPanel = BuildWaitPanel(e, canvas);  // its shade covers the whole screen
}

void RegisterDailyScene(engine::SceneRegistry& registry) {
    registry.Add(kDailyScene, BuildDailyScene);
}

}  // namespace scenes::daily
