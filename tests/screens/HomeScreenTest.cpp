// The home screen and the flow around it: the consent redirect, the six buttons, the level's
// background load, and what the screen shows.
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/Haptics.h"
#include "game/presentation/PlayerData_Settings.h"
#include "game/screens/HomeScreen.h"
#include "game/services/CCPA.h"
#include "scenes/home/HomeScene.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using engine::ads::PrivacyConsent;

class HomeScreenTest : public ScreensFixture {
  protected:
    void OpenHome() {
        Settings::isCCPA_GDPR(true);
        Open("HomeScreen");
        home = &Find<HomeScreen>();
    }
    HomeScreen* home = nullptr;
};

TEST_F(HomeScreenTest, AFreshInstallIsSentToConsentAndAgreeingEndsTheRedirect) {
    engine.Scenes().Add("PlainConsent", [](engine::Engine& e) {
        e.CreateObject("Consent").AddComponent<CCPA>();  // NextSceneName left as it is
    });
    Open("HomeScreen");
    EXPECT_EQ(Scene(), "CCPAScene");
    EXPECT_EQ(AdConsent(), PrivacyConsent::Denied) << "nothing was agreed to";

    Open("PlainConsent");
    const auto clicks = Clicks();
    Find<CCPA>().OnAgreeButtonClick();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(engine.Prefs().GetInt("CCPA", 0), 1);
    EXPECT_EQ(AdConsent(), PrivacyConsent::Accepted) << "the network hears the answer at once";
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScreen");
}

TEST_F(HomeScreenTest, WithdrawingConsentInSettingsSendsThePlayerBackToConsent) {
    OpenHome();
    home->SettingsBtnClick();
    Frames(2);
    ASSERT_EQ(Scene(), "SettingsScene");
    auto& settings = Find<PlayerData_Settings>();
    settings.onConsentCLick();
    EXPECT_FALSE(Settings::isCCPA_GDPR());
    EXPECT_EQ(AdConsent(), PrivacyConsent::Denied);
    settings.OnCloseButtonClick();
    Frames(1);
    EXPECT_EQ(Scene(), "HomeScreen");
    Frames(1);
    EXPECT_EQ(Scene(), "CCPAScene");
}

// A Haptics that notes, at each pattern, how many clicks had been played by then.
class ClickWatchingHaptics : public Haptics {
  public:
    std::function<std::uint64_t()> clicks;
    std::vector<std::uint64_t> clicksAtPattern;
    void SelectionButton() override { clicksAtPattern.push_back(clicks()); }
};

TEST_F(HomeScreenTest, EachButtonClicksVibratesPacesAndOpensItsScreen) {
    // The real home screen, with the watching Haptics already on it for the screen to find.
    engine.Scenes().Add("WatchedHome", [this](engine::Engine& e) {
        HomeScreen& built = scenes::home::BuildHomeScene(e);
        built.Object().AddComponent<ClickWatchingHaptics>().clicks = [this] { return Clicks(); };
    });
    struct Case {
        void (HomeScreen::*press)();
        const char* scene;
        bool paced;      // makes a paced interstitial request
        bool clickLast;  // vibrates before the click
    };
    const Case cases[] = {
        {&HomeScreen::PlaySpinButtonClick, "Spin", true, false},
        {&HomeScreen::PlaySkinsButtonClick, "SkinSelection", true, true},
        {&HomeScreen::SettingsBtnClick, "SettingsScene", false, false},
        {&HomeScreen::OpenDailyReward, "DailyReward", true, false},
        {&HomeScreen::OpenRewardedVideo, "RewardedVideo", false, false},
        {&HomeScreen::PlayButton, "Game", true, false},
    };
    Settings::isCCPA_GDPR(true);
    for (const Case& c : cases) {
        Open("WatchedHome");
        HomeScreen& screen = Find<HomeScreen>();
        auto& watch = Find<ClickWatchingHaptics>();
        const auto clicks = Clicks();
        const auto requests = manager->fCount;
        (screen.*c.press)();
        EXPECT_EQ(Clicks(), clicks + 1) << c.scene;
        ASSERT_EQ(watch.clicksAtPattern.size(), 1u) << c.scene;
        EXPECT_EQ(watch.clicksAtPattern[0], clicks + (c.clickLast ? 0 : 1)) << c.scene;
        EXPECT_EQ(manager->fCount, requests + (c.paced ? 1 : 0)) << c.scene;
        if (engine.Scenes().Has(c.scene)) {
            Frames(5);
            EXPECT_EQ(Scene(), c.scene);
        }
    }
}

TEST_F(HomeScreenTest, PlayLoadsTheLevelInTheBackgroundWithTheFillBelowNineTenths) {
    OpenHome();
    EXPECT_EQ(home->fill->fillAmount, 0);
    EXPECT_FALSE(home->fill->Object().ActiveInHierarchy()) << "the bar shows once PLAY is pressed";
    for (engine::ui::Button* b : home->Object().GetComponentsInChildren<engine::ui::Button>())
        if (b->CallsOperation("PlayButton")) b->Click();
    EXPECT_TRUE(home->fill->Object().ActiveInHierarchy());
    std::vector<float> fills;
    while (Scene() == "HomeScreen" && fills.size() < 30) {
        Frames(1);
        if (Scene() == "HomeScreen") fills.push_back(home->fill->fillAmount);
    }
    EXPECT_EQ(Scene(), "Game");
    ASSERT_FALSE(fills.empty());
    for (std::size_t i = 0; i < fills.size(); ++i) {
        EXPECT_LT(fills[i], HomeScreen::kHeldBackProgress);
        if (i > 0) {
            EXPECT_GE(fills[i], fills[i - 1]);
        }
    }
    EXPECT_GT(fills.back(), 0);
}

TEST_F(HomeScreenTest, ShowsTheBalanceAndTheLevelPlayStartsAndFollowsTheCoins) {
    struct Case {
        int selected;  // -1: nothing stored
        const char* shown;
    };
    for (const Case c : {Case{-1, "LEVEL 1"}, Case{0, "LEVEL 1"}, Case{6, "LEVEL 7"}}) {
        if (c.selected >= 0) PlayerData::SetInt("SelectedLevel", c.selected);
        PlayerData::Coins(1234);
        OpenHome();
        EXPECT_EQ(home->levelText->text, c.shown);
        EXPECT_EQ(home->coinText->text, "1,234");
        PlayerData::Coins(5);
        EXPECT_EQ(home->coinText->text, "05");
    }
    EXPECT_EQ(SoundManager::Instance->PlayingLoopIndex(), 0) << "the home music";
}

}  // namespace
}  // namespace screens_test
