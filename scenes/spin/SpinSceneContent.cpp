/*
 * Builds the prize wheel's screen and links its parts to the SpinScene component on the canvas.
 * The prize list drives the wheel: its length sets the number of sectors in the picture and the
 * angle between labels, and its order sets which label stands where. The wheel is made before the
 * prize card, which watches it for the end of a turn and lies over it. The panel for a player
 * without spins is built last and on the canvas itself, while the rest sits in the safe area.
 */
#include "scenes/spin/SpinSceneContent.h"
#include "scenes/Feedback.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/InsuficientSpinsUiPanel.h"
#include "game/screens/SpinScene.h"
#include "game/screens/SpinWheel.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/menu/MenuFrame.h"
#include "scenes/spin/PrizePopup.h"
#include "scenes/spin/WheelArt.h"

namespace scenes::spin {
namespace {

using engine::GameObject;
using namespace scenes::game::hud;

constexpr float kWheelSize = 800;
constexpr float kWheelY = -880;  // its centre, from the top of the safe area
// Within the wheel's radius of 400, so the labels stand towards the rim, where the sectors are
// wide.
constexpr float kLabelRadius = 290;

// Fast at first and settling at the end, in three tempers.
std::vector<engine::AnimationCurve> TurnCurves() {
    // A start slope of 3 and an end slope of 0 make the curve 1 - (1 - t)³, which has covered
    // 0.875 of the turn at half time; a start slope of 2 makes 1 - (1 - t)², which has covered
    // 0.75.
    return {
        engine::AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}}),  // out-cubic
        engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}),  // out-quad
        engine::AnimationCurve::EaseInOut(0, 0, 1, 1),
    };
}

// The labels are children of the wheel, so they turn with it; the pointer and the burst are its
// siblings and stay still.
SpinWheel& BuildWheel(engine::Engine& e, GameObject& canvas) {
    GameObject& wheelObject =
        MakeRect(e, canvas, "Wheel", {{0.5f, 1}, {0, kWheelY}, {kWheelSize, kWheelSize}});
    const std::vector<std::int32_t>& prizes = WheelPrizes();
    wheelObject.AddComponent<engine::ui::Image>().sprite =
        WheelPicture(static_cast<int>(prizes.size()));
    auto& wheel = wheelObject.AddComponent<SpinWheel>();
    // The same list that sized the picture, so sectors and prizes agree in number.
    wheel.prize = prizes;
    wheel.animationCurves = TurnCurves();
    GameObject& labels = MakeFill(e, &wheelObject, "Labels");
    wheel.textsParent = labels;
    // Label i where the pointer points when the wheel has turned 360/n × i degrees.
    const float share = 360.0f / static_cast<float>(prizes.size());
    // Labels are added in prize order, so child i of textsParent belongs to prize[i]. Their text
    // is left empty here.
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // Angles run clockwise from the top, hence sine for x and cosine for y. With 8 prizes a
        // share is 45 degrees, so label 2 is at 90 degrees: x = 290, y = 0, the right-hand side.
        const float clockwise = share * static_cast<float>(i);
        const float rad = clockwise * std::numbers::pi_v<float> / 180;
        auto& label = MakeLabel(e, labels, "Sector" + std::to_string(i),
                                {{0.5f, 0.5f},
                                 {kLabelRadius * std::sin(rad), kLabelRadius * std::cos(rad)},
                                 {230, 100}},
                                "", 66);
        // Positive z turns anticlockwise, so the minus sign tilts the label clockwise by its own
        // angle. Its top then faces the rim, and it reads upright once the wheel has brought it to
        // the pointer.
        label.Object().GetTransform().SetLocalEulerAngles({0, 0, -clockwise});
    }
    auto& burst = MakeRect(e, canvas, "Celebration", {{0.5f, 1}, {0, kWheelY}, {10, 10}})
                      .AddComponent<engine::ParticleSystem>();
    burst.startColor = kGold;
    burst.startSpeed = 10;
    burst.coneAngle = 85;
    burst.bursts = {{0, 0}};
    wheel.particle_System = burst;
    // Centred 5 above the wheel's top edge and 70 high, so its lower 30 units reach over the rim.
    auto& pointer =
        MakeRect(e, canvas, "Pointer", {{0.5f, 1}, {0, kWheelY + kWheelSize / 2 + 5}, {60, 70}})
            .AddComponent<engine::ui::Image>();
    pointer.sprite = PointerPicture();
    return wheel;
}

// The caller gets the badge, not the label. The count is added before the caption, so the number
// comes first, as the balance does in the coin badge.
GameObject& BuildSpinCount(engine::Engine& e, GameObject& canvas) {
    GameObject& badge = MakePanel(e, canvas, "Spins", {{0.5f, 1}, {0, -320}, {360, 110}}, kTeal);
    MakeLabel(e, badge, "SpinCount", {{1, 0.5f}, {-70, 0}, {120, 100}}, "", 64);
    MakeLabel(e, badge, "SpinCaption", {{0, 0.5f}, {110, 0}, {200, 100}}, "SPINS", 48);
    return badge;
}

// Needs the screen component to exist already, as the video button is bound to it. The panel is
// returned hidden, for the caller to store.
InsuficientSpinsUiPanel& BuildNoSpinsPanel(engine::Engine& e, GameObject& canvas,
                                           SpinScene& screen) {
    GameObject& root = MakeFill(e, &canvas, "InsuficientPanel");
    root.AddComponent<engine::ui::Image>().color = kDim;
    auto& panel = root.AddComponent<InsuficientSpinsUiPanel>();
    GameObject& card = MakePanel(e, root, "Card", {{0.5f, 0.5f}, {0, 80}, {880, 640}}, kCard);
    AddGrowIn(card);
    panel.text = MakeLabel(e, card, "Message", {{0.5f, 1}, {0, -210}, {780, 260}}, "", 58, kInk);
    panel.watchVideoButton =
        MakeButton(e, card, "WatchVideoButton", {{0.5f, 0}, {0, 150}, {660, 160}}, "WATCH VIDEO",
                   kGold, ENGINE_BIND(&screen, SpinScene::WatchVideoButtonClick));
    // A second binding beside the one given to MakeButton, so that the press which asks for the
    // video also puts the panel away.
    panel.watchVideoButton->BindInScene(SetActiveBinding(root, false));
    panel.closeButton = MakeButton(e, card, "CloseButton", {{1, 1}, {-95, -95}, {150, 150}}, "X",
                                   kPlum, SetActiveBinding(root, false));
    root.SetActive(false);
    return panel;
}

// The card that says what a turn paid, over the middle of the wheel; it takes no presses.
void BuildPrizePopup(engine::Engine& e, GameObject& content, SpinWheel& wheel) {
    // The component sits on the content and not on the card, because the card is hidden between
    // prizes and something that stays active has to show it again.
    auto& popup = content.AddComponent<PrizePopup>();
    popup.wheel = wheel;
    GameObject& card =
        MakePanel(e, content, "PrizeCard", {{0.5f, 1}, {0, kWheelY}, {620, 300}}, kCard);
    // Set on the card and on both of its labels, since each of them could take a press on its own.
    card.GetComponent<engine::ui::Image>()->pointerTarget = false;
    AddGrowIn(card);
    MakeLabel(e, card, "PrizeCaption", {{0.5f, 1}, {0, -70}, {560, 80}}, "YOU WON", 56, kInk)
        .pointerTarget = false;
    auto& amount = MakeLabel(e, card, "PrizeAmount", {{0.5f, 0}, {0, 100}, {560, 130}}, "", 110,
                             widgets::kTitle);
    amount.pointerTarget = false;
    popup.card = card;
    popup.amount = amount;
    card.SetActive(false);
}

}  // namespace

// The list is made on the first call and lives until the program ends, so the reference stays
// valid. A prize added or removed here also changes the wheel's sectors and label angles: 8 prizes
// give 45 degrees each, 10 would give 36.
const std::vector<std::int32_t>& WheelPrizes() {
    static const std::vector<std::int32_t> prizes{100, 50, 200, 25, 500, 75, 1000, 150};
    return prizes;
}

void BuildSpinScene(engine::Engine& e) {
    GameObject& canvas = menu::MakeScreenCanvas(e, "SpinCanvas");
    auto& screen = canvas.AddComponent<SpinScene>();
    const menu::MenuFrame frame =
        menu::BuildTitleBar(e, canvas, "WHEEL", ENGINE_BIND(&screen, SpinScene::OnBackButtonClick));
    screen.coinsParent = *frame.coinBadge;
    GameObject& content = *frame.canvas;
    screen.spinsParent = BuildSpinCount(e, content);
    screen.spinWheel = BuildWheel(e, content);
    screen.spinButton = MakeButton(e, content, "SpinButton", {{0.5f, 1}, {0, -1440}, {560, 170}},
                                   "", kPink, ENGINE_BIND(&screen, SpinScene::OnSpinButtonCLick));
    // The first child shows the count (or the time to the next spin); this says what it does.
    GameObject& button = screen.spinButton->Object();
    AddPulse(button);
    // Child 0 is the label MakeButton made. It moves down 25 to leave room for the caption, which
    // is added after it so that the label stays the first child.
    button.Child(0).GetComponent<engine::ui::RectTransform>()->anchoredPosition = {0, -25};
    MakeLabel(e, button, "ButtonCaption", {{0.5f, 1}, {0, -40}, {520, 60}}, "SPIN", 44);
    // Comes after spinWheel is set, as the reference is followed here, and after the wheel so that
    // the card is a later sibling.
    BuildPrizePopup(e, content, *screen.spinWheel);
    screen.InsuficientPanel = BuildNoSpinsPanel(e, canvas, screen);  // its shade: the whole screen
}

void RegisterSpinScene(engine::SceneRegistry& registry) {
    registry.Add(kSpinScene, BuildSpinScene);
}

}  // namespace scenes::spin
