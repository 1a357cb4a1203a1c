// The settings panel on its real scene: the switches and the click sounds they make, the volumes
// and their icons, closing, and everything still there after the store is opened again from its
// file, as on the next launch.
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/ui/Slider.h"
#include "game/playerdata/Settings.h"
#include "game/screens/PlayerData_Settings.h"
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

// The sliders and icons show the stored volumes from the first drawn frame (the scene's own
// values used to show for half a second, and a CLOSE then stored them); CLOSE, at any moment,
// stores only the slider the player moved.
TEST_F(SettingsPanelTest, SlidersShowTheStoredVolumesAtOnceAndCloseStoresOnlyWhatWasMoved) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float storedSound;      // music is stored at 0
        double moveMusicAt;     // seconds after opening; negative: not moved
        double closeAt;         // seconds after opening
        float shownSound;       // what the sound slider shows
        float soundAfterClose;  // stored (NaN: the stored NaN kept)
        float musicAfterClose;
    };
    const Case cases[] = {
        {"closed at once", 0.3f, -1, 0, 0.3f, 0.3f, 0},
        {"closed within the first half second", 0.3f, -1, 0.2, 0.3f, 0.3f, 0},
        {"music moved in the first half second", 0.3f, 0.1, 0.3, 0.3f, 0.3f, 0.8f},
        {"music moved, closed after the refresh", 0.3f, 0.1, 0.8, 0.3f, 0.3f, 0.8f},
        {"a stored volume the slider cannot show", 1.7f, -1, 0, 1, 1.7f, 0},
        {"a stored volume that is no number", kNaN, -1, 0.6, 0, kNaN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::musicVolume(0);
        Settings::soundVolume(c.storedSound);
        engine.LoadScene("SettingsScene");
        Frames(1);  // the switch to the panel: what the first drawn frame shows
        panel = &Find<PlayerData_Settings>();
        EXPECT_EQ(panel->music->Value(), 0);
        EXPECT_EQ(panel->sounds->Value(), c.shownSound);
        EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[1]);
        if (c.moveMusicAt >= 0) {
            Seconds(c.moveMusicAt);
            panel->music->SetValue(0.8f);  // as the player drags it
            EXPECT_FLOAT_EQ(Settings::musicVolume(), 0.8f);
            EXPECT_FLOAT_EQ(SoundManager::Instance->loop->Volume(), 0.4f) << "heard at once";
            EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[1]) << "the icon waits";
        }
        Seconds(c.closeAt - std::max(c.moveMusicAt, 0.0));
        panel->OnCloseButtonClick();
        if (std::isnan(c.soundAfterClose)) {
            EXPECT_TRUE(std::isnan(Settings::soundVolume()));
        } else {
            EXPECT_FLOAT_EQ(Settings::soundVolume(), c.soundAfterClose);
        }
        EXPECT_FLOAT_EQ(Settings::musicVolume(), c.musicAfterClose);
        EXPECT_EQ(panel->musicFx->sprite, panel->musicToggle[c.musicAfterClose > 0 ? 0 : 1]);
        Frames(1);
        EXPECT_EQ(Scene(), "HomeScreen");
    }
}

// Moved away and back again before the close: the stored volume follows the slider both ways.
TEST_F(SettingsPanelTest, ASliderMovedAndMovedBackIsStoredBothTimes) {
    Settings::musicVolume(0);
    OpenPanel();
    panel->music->SetValue(0.5f);
    panel->music->SetValue(0);
    EXPECT_EQ(Settings::musicVolume(), 0);
    panel->sounds->SetValueWithoutNotify(0.3f);  // a move the panel did not hear
    panel->OnCloseButtonClick();
    EXPECT_FLOAT_EQ(Settings::soundVolume(), 0.3f) << "closing stores a slider that was moved";
    EXPECT_EQ(Settings::musicVolume(), 0);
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
