// The settings panel on its real scene: the switches and the click sounds they make, the volumes
// and their icons, closing, and everything still there after the store is opened again from its
// file, as on the next launch.
#include <memory>

#include "engine/ui/Slider.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/PlayerData_Settings.h"
#include "platform/headless/TempDirectory.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

class SettingsPanelTest : public ScreensFixture {
  protected:
    void OpenPanel() {
        Open("SettingsScene");
        panel = &Find<PlayerData_Settings>();
    }
    [[nodiscard]] static bool On(const PlayerData_Settings::Pair& pair) {
        EXPECT_NE(pair[0]->ActiveSelf(), pair[1]->ActiveSelf()) << "exactly one of the pair shows";
        return pair[0]->ActiveSelf();
    }
    PlayerData_Settings* panel = nullptr;
};

TEST_F(SettingsPanelTest, SwitchesFlipTheStoredSettingAndWhatShowsWithTheirClicks) {
    const auto before = Clicks();
    OpenPanel();
    EXPECT_EQ(Clicks(), before + 1) << "the consent refresh clicks on opening";
    // Each switch: what it stores, the pair of pictures that shows it, and the clicks a press
    // makes (the consent switch also refreshes the consent, which clicks once more).
    struct Case {
        void (*press)(PlayerData_Settings&);
        bool (*setting)();
        PlayerData_Settings::Pair PlayerData_Settings::*pair;
        std::uint64_t clicks;
    };
    const Case cases[] = {
        {[](PlayerData_Settings& p) { p.onConsentCLick(); }, &Settings::isCCPA_GDPR,
         &PlayerData_Settings::ConsentToggle, 2},
        {[](PlayerData_Settings& p) { p.onVibrationCLick(); }, &Settings::isHapticsOn,
         &PlayerData_Settings::vibrationsToggle, 1},
        {[](PlayerData_Settings& p) { p.onNotificationsCLick(); }, &Settings::isNotifications,
         &PlayerData_Settings::notificationToggle, 1},
    };
    for (const Case& c : cases) {
        const bool start = c.setting();
        EXPECT_EQ(On(panel->*c.pair), start);
        for (const bool expected : {!start, start}) {  // twice: back where it started
            const auto clicks = Clicks();
            c.press(*panel);
            EXPECT_EQ(c.setting(), expected);
            EXPECT_EQ(On(panel->*c.pair), expected);
            EXPECT_EQ(Clicks(), clicks + c.clicks);
        }
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(SettingsPanelTest, VolumeIconsChangeHalfASecondInAndOnCloseButSlidersAreHeardAtOnce) {
    Settings::musicVolume(0);
    OpenPanel();
    EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[0]) << "the scene's values first";
    EXPECT_EQ(panel->music->Value(), 1);
    Seconds(0.5);
    EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[1]);
    EXPECT_EQ(panel->music->Value(), 0);
    EXPECT_EQ(Settings::musicVolume(), 0) << "setting the slider quietly stored nothing new";

    panel->music->SetValue(0.8f);  // as the player drags it
    EXPECT_FLOAT_EQ(Settings::musicVolume(), 0.8f);
    EXPECT_FLOAT_EQ(SoundManager::Instance->loop->Volume(), 0.4f) << "heard at once";
    EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[1]) << "the icon waits for the close";
    panel->sounds->SetValueWithoutNotify(0.3f);  // not a change the panel hears
    panel->OnCloseButtonClick();
    EXPECT_FLOAT_EQ(Settings::soundVolume(), 0.3f) << "closing stores both sliders";
    EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[0]);
    Frames(1);
    EXPECT_EQ(Scene(), "HomeScreen");
}

TEST_F(SettingsPanelTest, EverythingSetIsThereOnTheNextLaunch) {
    platform::TempDirectory dir;
    // A launch opens the store from its file; the previous launch's store is closed first.
    const auto open = [&] {
        engine.SetPrefs(engine::MakeMemoryPreferenceStore());
        engine.SetPrefs(
            platform::SqlitePreferenceStore::Open(dir.Path(), [](bool, const std::string&) {}));
    };
    open();
    OpenPanel();
    Seconds(0.6);
    panel->onVibrationCLick();
    panel->onNotificationsCLick();
    panel->sounds->SetValue(0.25f);
    panel->music->SetValue(0);
    panel->OnCloseButtonClick();
    Frames(2);

    open();  // the store read back from its file
    OpenPanel();
    Seconds(0.6);
    EXPECT_FALSE(On(panel->vibrationsToggle));
    EXPECT_FALSE(On(panel->notificationToggle));
    EXPECT_FLOAT_EQ(panel->sounds->Value(), 0.25f);
    EXPECT_EQ(panel->music->Value(), 0);
    EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[1]);
    EXPECT_EQ(panel->soundFx->sprite, panel->soundToggle[0]);
}

}  // namespace
}  // namespace screens_test
