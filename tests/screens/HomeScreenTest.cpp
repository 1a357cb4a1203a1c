// The home screen and the flow around it: the consent redirect, the six buttons, the level's
// background load, what the screen shows, and the house-ad panel's close button.
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsDownloader.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/PlayerInfo.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/run/GameManager.h"
#include "game/screens/HomeScreen.h"
#include "game/screens/PlayerData_Settings.h"
#include "game/services/CCPA.h"
#include "scenes/home/HomeScene.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

using engine::ads::PrivacyConsent;

class HomeScreenTest : public ScreensFixture {
  protected:
    // The consent flag has to be stored before the scene opens, or home sends the player on to
    // CCPAScene. The pointer is looked up again on each call, so a test that opens home repeatedly
    // reads the current screen.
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
    // Home redirects a frame after it appears when consent is missing, so three frames are enough
    // for a wrong redirect to show up here.
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScreen");
}

// Consent is asked once. Declining on the consent screen, or withdrawing in Settings, lets the
// player play on (the network hears "denied" and goes on filling ads); Settings stays the place
// to change the answer either way. Withdrawing used to send the player back to a consent screen
// whose only way on was I AGREE.
TEST_F(HomeScreenTest, DecliningOrWithdrawingConsentLetsThePlayerPlayOn) {
    Open("HomeScreen");
    ASSERT_EQ(Scene(), "CCPAScene");
    EXPECT_EQ(engine.Prefs().GetInt("CCPAAnswered", -1), -1);
    const auto clicks = Clicks();
    Find<CCPA>().OnDeclineButtonClick();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(engine.Prefs().GetInt("CCPA", -1), 0);
    EXPECT_EQ(engine.Prefs().GetInt("CCPAAnswered", -1), 1);
    EXPECT_EQ(AdConsent(), PrivacyConsent::Denied);
    Frames(1);
    EXPECT_EQ(Scene(), "ATTScene") << "on as after agreeing";
    primary->SetFill(platform::simads::AdFormat::Banner, platform::simads::Fill::Ready);
    for (int visit = 0; visit < 2; ++visit) {
        Open("HomeScreen");
        EXPECT_EQ(Scene(), "HomeScreen") << "asked once only";
    }
    Seconds(2);
    EXPECT_TRUE(primary->Script().Banner().visible) << "ads go on, chosen without the data";

    // Settings gives the consent later, and takes it back.
    home = &Find<HomeScreen>();
    home->SettingsBtnClick();
    Frames(2);
    ASSERT_EQ(Scene(), "SettingsScene");
    auto& settings = Find<PlayerData_Settings>();
    EXPECT_FALSE(settings.ConsentToggle[0]->ActiveSelf());
    settings.onConsentCLick();
    EXPECT_TRUE(Settings::isCCPA_GDPR());
    EXPECT_EQ(AdConsent(), PrivacyConsent::Accepted);
    settings.onConsentCLick();
    EXPECT_FALSE(Settings::isCCPA_GDPR());
    EXPECT_EQ(AdConsent(), PrivacyConsent::Denied);
    settings.OnCloseButtonClick();
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScreen");
}

// A player who agreed in an earlier version and withdraws now: the switch is an answer too.
TEST_F(HomeScreenTest, WithdrawingConsentInSettingsKeepsThePlayerOnTheHomeScreen) {
    engine.Prefs().SetInt("CCPA", 1);  // agreed before the answer was recorded on its own
    Open("HomeScreen");
    ASSERT_EQ(Scene(), "HomeScreen");
    Find<HomeScreen>().SettingsBtnClick();
    Frames(2);
    Find<PlayerData_Settings>().onConsentCLick();
    EXPECT_EQ(AdConsent(), PrivacyConsent::Denied);
    Find<PlayerData_Settings>().OnCloseButtonClick();
    Frames(3);
    EXPECT_EQ(Scene(), "HomeScreen");
}

// A Haptics that notes, at each pattern, how many clicks had been played by then.
class ClickWatchingHaptics : public Haptics {
  public:
    // Must be set before the first pattern, since calling an empty std::function throws.
    std::function<std::uint64_t()> clicks;
    std::vector<std::uint64_t> clicksAtPattern;
    void SelectionButton() override { clicksAtPattern.push_back(clicks()); }
};

// Drives each button's method from a table. The order of sound and vibration is read from the
// click count that the watching Haptics stores when its pattern is called.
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
        // Reopening for each row gives a new watcher with an empty list, so the single entry
        // expected below belongs to this press.
        Open("WatchedHome");
        HomeScreen& screen = Find<HomeScreen>();
        auto& watch = Find<ClickWatchingHaptics>();
        const auto clicks = Clicks();
        const auto requests = manager->fCount;
        (screen.*c.press)();
        EXPECT_EQ(Clicks(), clicks + 1) << c.scene;
        // Stops the test before the index below if there was no vibration, and also rejects a
        // second one.
        ASSERT_EQ(watch.clicksAtPattern.size(), 1u) << c.scene;
        // With 7 clicks before the press, a button that vibrates first records 7, and one that
        // clicks first records 8. Both end at 8 clicks, so the total alone could not tell them
        // apart.
        EXPECT_EQ(watch.clicksAtPattern[0], clicks + (c.clickLast ? 0 : 1)) << c.scene;
        EXPECT_EQ(manager->fCount, requests + (c.paced ? 1 : 0)) << c.scene;
        // A target that is not registered here cannot be followed, but its row still checks the
        // click, the vibration and the pacing.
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
    // Goes through the button wired to the operation instead of calling the method, so a lost
    // connection in the scene fails the test too.
    for (engine::ui::Button* b : home->Object().GetComponentsInChildren<engine::ui::Button>())
        if (b->CallsOperation("PlayButton")) b->Click();
    EXPECT_TRUE(home->fill->Object().ActiveInHierarchy());
    std::vector<float> fills;
    // Takes one sample per frame until the scene changes, with a cap of 30 so that a load that
    // never finishes ends in a failure below instead of a hang.
    while (Scene() == "HomeScreen" && fills.size() < 30) {
        Frames(1);
        // The scene is checked again because that frame may have replaced home, and the fill must
        // not be read through the old pointer.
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
    // A bar stuck at 0 would satisfy both the limit and the never-falling check, so the last
    // sample has to be above it.
    EXPECT_GT(fills.back(), 0);
}

TEST_F(HomeScreenTest, ShowsTheBalanceAndTheLevelPlayStartsAndFollowsTheCoins) {
    struct Case {
        int selected;  // -1: nothing stored
        const char* shown;
    };
    // The stored index counts from 0 and the label from 1, so 6 shows LEVEL 7. The row with
    // nothing stored must come first, because nothing removes the key between rows.
    for (const Case c : {Case{-1, "LEVEL 1"}, Case{0, "LEVEL 1"}, Case{6, "LEVEL 7"}}) {
        if (c.selected >= 0) PlayerData::SetInt("SelectedLevel", c.selected);
        PlayerData::Coins(1234);
        OpenHome();
        EXPECT_EQ(home->levelText->text, c.shown);
        EXPECT_EQ(home->coinText->text, "1,234");
        // Changed while the screen is open, so the text has to follow without a reload. 5 becomes
        // "05", padded to two digits, while 1234 above gets a thousands separator.
        PlayerData::Coins(5);
        EXPECT_EQ(home->coinText->text, "05");
    }
    EXPECT_EQ(SoundManager::Instance->PlayingLoopIndex(), 0) << "the home music";
}

// The real home screen with a list of two promoted games whose pictures download at once.
class HomeHouseAdTest : public HomeScreenTest {
  protected:
    static constexpr const char* kList = "https://files.example/house-ads.json";

    HomeHouseAdTest() {
        // The list is static and outlives a scene, so it is dropped here and again in the
        // destructor to keep one test's games out of the next.
        GameManager::JsonData.reset();
        // Starts from a copy of the present values, so adding the list's address keeps the other
        // settings.
        auto values = engine.device.config.All();
        values["houseAdsUrl"] = kList;
        engine.device.config = engine::net::Configuration(std::move(values));
        web->SetText(kList, R"({"id": "1", "games": [
            {"gameName": "Alpha", "gameURL": "https://store.example/alpha",
             "gameImageURL": "https://files.example/alpha.png"},
            {"gameName": "Beta", "gameURL": "https://store.example/beta",
             "gameImageURL": "https://files.example/beta.png"}]})");
        auto picture = std::make_shared<engine::ui::Picture>();
        picture->width = picture->height = 1;
        picture->pixels = {255, 255, 255, 255};
        engine::net::WebResult downloaded;
        downloaded.status = 200;
        downloaded.picture = picture;
        // Both games share one picture, so the tests tell them apart by the name on the panel.
        for (const char* url :
             {"https://files.example/alpha.png", "https://files.example/beta.png"})
            web->SetResult(url, downloaded);
    }
    ~HomeHouseAdTest() override { GameManager::JsonData.reset(); }

    // Opens home and lets the list and the picture arrive, `frames` frames each.
    engine::GameObject& OpenWithAd(int frames) {
        OpenHome();
        // Two rounds are needed because the picture's address is inside the list: its request can
        // go out only once the list has been delivered and read.
        for (int i = 0; i < 2; ++i) {
            web->Deliver();
            Frames(frames);
        }
        return *Find<houseAds::AdsDownloader>().houseAd;
    }
    void Close(engine::GameObject& panel) {
        for (engine::ui::Button* b : panel.GetComponentsInChildren<engine::ui::Button>())
            if (b->Object().name == "Close") b->Click();
    }
    [[nodiscard]] static std::string NameOn(engine::GameObject& panel) {
        return panel.Child(0).GetComponentInChildren<engine::ui::Text>(true)->text;
    }
    [[nodiscard]] engine::GameObject& Shade() {
        return *Find<HomeScreen>().Object().FindChild("HouseAdShade");
    }
    [[nodiscard]] static int Rotation() { return PlayerInfo::GetInt("houseAdCount", 0); }
    // Counts by the ".png" ending, which leaves out the request for the ".json" list.
    [[nodiscard]] std::size_t PictureRequests() const {
        std::size_t n = 0;
        for (const auto& r : web->Requests()) n += r.url.ends_with(".png") ? 1 : 0;
        return n;
    }
};

TEST_F(HomeHouseAdTest, CloseDismissesThePanelAndTheNextGameComesOnTheNextScreen) {
    engine::GameObject* panel = &OpenWithAd(2);
    Seconds(1);  // popped up and settled
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(NameOn(*panel), "Alpha");
    EXPECT_EQ(Rotation(), 1);

    Close(*panel);
    // Delivering and then waiting five seconds gives a wrongly repeated request time to be
    // answered and to show the panel again.
    web->Deliver();
    Seconds(5);
    EXPECT_FALSE(panel->ActiveSelf()) << "closed, it stays closed on this screen";
    EXPECT_FALSE(Shade().ActiveSelf());
    EXPECT_EQ(PictureRequests(), 1u) << "nothing is fetched to pop up again";
    EXPECT_EQ(Rotation(), 1);

    // The next visit pops up the next game; closed while it still grows, it counts as seen.
    panel = &OpenWithAd(2);
    // Few enough frames that the panel is active but still growing. The count stays at 1 until the
    // close below raises it to 2, whereas the first game was counted without a close.
    Frames(3);
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(NameOn(*panel), "Beta");
    EXPECT_EQ(Rotation(), 1) << "still popping up";
    Close(*panel);
    // Longer than the second in which the first panel settled, so a pop-up that was still running
    // would have left a scale above 0.
    Seconds(2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetTransform().LocalScale().x, 0) << "the stopped pop-up grows no further";
    EXPECT_EQ(Rotation(), 2);
}

}  // namespace
}  // namespace screens_test
