/*
 * Builds the settings screen and wires it to one PlayerData_Settings component on the screen
 * object. That component is added first, because the switches, sliders and CLOSE bind their events
 * to it, and its fields are then filled with the widgets as they are made. The helpers place their
 * widgets on the card by row number: switches in rows 0 to 2, volumes in rows 3 and 4, with the
 * privacy link in row 5. The builders set only a starting look, with switches on and sliders full.
 */
#include "scenes/settings/SettingsScene.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/presentation/numbers/CoinBalance.h"
#include "game/screens/PlayerData_Settings.h"
#include "scenes/consent/ConsentScenes.h"
#include "scenes/widgets/LandscapeLayout.h"
#include "scenes/widgets/Pictures.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::settings {
namespace {

using engine::GameObject;
using namespace widgets;

// Has to stay at least kTouchHeight, or the controls of neighbouring rows would overlap; 160
// against 150 leaves a gap of 10.
constexpr float kRowHeight = 160;
// Every control a thumb presses is at least this tall.
constexpr float kTouchHeight = 150;
constexpr float kCardWidth = 960;
constexpr engine::Color kOff{0.7f, 0.7f, 0.78f, 1};

// Rows from the top of the card down, in the card's own units.
float RowY(int row) {
    // Measured from the card's centre: row 0 is at 420, row 5 at 420 - 800 = -380. The card is
    // 1000 high, so the top switch reaches 420 + 75 = 495, just inside the edge at 500.
    return 420 - kRowHeight * static_cast<float>(row);
}

void RowLabel(engine::Engine& e, GameObject& card, int row, const char* text) {
    auto& label = MakeLabel(e, card, std::string(text) + "Label",
                            {{0.5f, 0.5f}, {-200, RowY(row)}, {480, 100}}, text, 58, kInk);
    // The box runs from x = -440 to 40, so names of different lengths start on one line and end
    // clear of the switch, whose left edge is at 130.
    label.align = engine::ui::TextAlign::Left;
}

// A switch: one button holding the pair, [0] "ON" and [1] "OFF", exactly one of them shown.
PlayerData_Settings::Pair Switch(engine::Engine& e, GameObject& card, int row, const char* name,
                                 engine::Callback<> onClick) {
    RowLabel(e, card, row, name);
    const Place place{{0.5f, 0.5f}, {270, RowY(row)}, {280, kTouchHeight}};
    GameObject& button = MakeRect(e, card, std::string(name) + "Switch", place);
    button.AddComponent<engine::ui::Button>().BindInScene(std::move(onClick));
    GameObject& on = MakePanel(e, button, "On", {{0.5f, 0.5f}, {}, place.size}, kTeal);
    MakeLabel(e, on, "Label", {{0.5f, 0.5f}, {}, place.size}, "ON", 60);
    GameObject& off = MakePanel(e, button, "Off", {{0.5f, 0.5f}, {}, place.size}, kOff);
    MakeLabel(e, off, "Label", {{0.5f, 0.5f}, {}, place.size}, "OFF", 60);
    // OFF lies exactly over ON, with the same centre and size, so one of the two has to be hidden.
    // The switch starts as ON.
    off.SetActive(false);
    return {on, off};
}

struct VolumeRow {
    engine::ui::Image* icon;
    engine::ui::Slider* slider;
};

VolumeRow Volume(engine::Engine& e, GameObject& card, int row, const char* name,
                 PlayerData_Settings& panel) {
    const float y = RowY(row);
    auto& icon =
        MakeRect(e, card, std::string(name) + "Icon", {{0.5f, 0.5f}, {-380, y}, {110, 110}})
            .AddComponent<engine::ui::Image>();
    GameObject& track =
        MakeRect(e, card, std::string(name) + "Slider", {{0.5f, 0.5f}, {70, y}, {620, 150}});
    auto& slider = track.AddComponent<engine::ui::Slider>();
    // Starts full without raising the event, as the caller puts the slider into the panel's fields
    // only after this function returns.
    slider.SetValueWithoutNotify(1);
    PlayerData_Settings* target = &panel;
    // The new value is dropped and both sliders call the same handler, so the handler is not told
    // which one moved. The lambda holds a plain pointer, so the panel has to live as long as the
    // slider.
    slider.onValueChanged.Register(engine::Callback<float>::Lambda(
        [target](float) { target->SoundSettingsChange(); }, target, "SoundSettingsChange"));
    return {&icon, &slider};
}

}  // namespace

void BuildSettingsScene(engine::Engine& e) {
    GameObject& screen = MakeScreen(e, "SettingsCanvas");
    auto& panel = screen.AddComponent<PlayerData_Settings>();
    GameObject& content = SafeArea(screen);
    // The title sits left of centre to leave the top right corner to the coin balance.
    auto& title = MakeLabel(e, content, "Title", {{0.5f, 1}, {-120, -140}, {680, 150}}, "SETTINGS",
                            100, kTitle);
    constexpr float kBadgeWidth = 300;
    // The badge hangs from the right edge with a margin of 20: its centre is at -20 - 150 = -170.
    // On a parent 1080 wide its left edge is then at 540 - 320 = 220, just where the title's box
    // ends (-120 + 340).
    auto& coins =
        MakeCoinBadge(e, content, {{1, 1}, {-20 - kBadgeWidth / 2, -140}, {kBadgeWidth, 140}});
    coins.Object().AddComponent<CoinBalance>();
    GameObject& card =
        MakePanel(e, content, "Card", {{0.5f, 0.5f}, {0, -30}, {kCardWidth, 1000}}, kCard);

    panel.ConsentToggle =
        Switch(e, card, 0, "CONSENT", ENGINE_BIND(&panel, PlayerData_Settings::onConsentCLick));
    panel.vibrationsToggle =
        Switch(e, card, 1, "VIBRATION", ENGINE_BIND(&panel, PlayerData_Settings::onVibrationCLick));
    panel.notificationToggle = Switch(
        e, card, 2, "ALERTS", ENGINE_BIND(&panel, PlayerData_Settings::onNotificationsCLick));

    // Index 0 is the picture for on and 1 for off, the same order as in the switches' pairs; the
    // icons below start with index 0 to match the full sliders.
    panel.soundToggle = {SoundPicture(true), SoundPicture(false)};
    panel.musicToggle = {MusicPicture(true), MusicPicture(false)};
    const VolumeRow sound = Volume(e, card, 3, "Sound", panel);
    panel.soundFx = *sound.icon;
    panel.sounds = *sound.slider;
    sound.icon->sprite = panel.soundToggle[0];
    const VolumeRow music = Volume(e, card, 4, "Music", panel);
    panel.musicFx = *music.icon;
    panel.music = *music.slider;
    music.icon->sprite = panel.musicToggle[0];

    MakeButton(e, card, "PrivacyPolicyButton",
               {{0.5f, 0.5f}, {0, RowY(5) - 10}, {600, kTouchHeight}}, "PRIVACY POLICY", kPlum,
               consent::PolicyLinkBinding(scene_names::kSettings), 50);
    auto& close =
        MakeButton(e, content, "CloseButton", {{0.5f, 0.5f}, {0, -680}, {560, 160}}, "CLOSE", kPink,
                   ENGINE_BIND(&panel, PlayerData_Settings::OnCloseButtonClick), 72);
    // On its side the card fills the right column from top to bottom; the title, the balance
    // and CLOSE go to the left.
    for (GameObject* left : {&title.Object(), coins.Object().Parent(), &close.Object()})
        screen.GetComponent<LandscapeLayout>()->leftColumn.push_back(*left);
}

}  // namespace scenes::settings
