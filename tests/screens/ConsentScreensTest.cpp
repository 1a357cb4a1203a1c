// The consent, tracking and privacy-policy screens: the terms page chosen by the app's
// identifier, the tracking wait, and the banner taken off for the policy.
#include "engine/net/Configuration.h"
#include "engine/ui/Button.h"
#include "game/playerdata/PlayerData.h"
#include "game/playerdata/Settings.h"
#include "game/services/ATTChecker.h"
#include "game/services/CCPA.h"
#include "game/services/ConfigKeys.h"
#include "game/services/PrivacyPolicy.h"
#include "tests/screens/ScreensFixture.h"

namespace screens_test {
namespace {

namespace keys = game_config::keys;

// Each key holds its own letter, so the returned text shows which entry was read.
// "com.QuorinGames.run" gives "Q", so letter case does not matter; an identifier with neither
// word, or an empty one, gets the general page.
TEST(TermsPage, ChosenByTheWordsInTheApplicationIdentifier) {
    const engine::net::Configuration config({{std::string(keys::kTermsUrlTalvexa), "T"},
                                             {std::string(keys::kTermsUrlQuorin), "Q"},
                                             {std::string(keys::kTermsUrl), "G"}});
    struct Case {
        const char* identifier;
        const char* page;
    };
    for (const Case c : {Case{"com.talvexa.runner", "T"}, Case{"com.QuorinGames.run", "Q"},
                         Case{"com.quorin.talvexa", "T"},  // "talvexa" is tested first
                         Case{"com.tressrun.game", "G"}, Case{"", "G"}})
        EXPECT_EQ(CCPA::TermsPageFor(c.identifier, config), c.page) << c.identifier;
}

class ConsentScreensTest : public ScreensFixture {
  protected:
    // Clicks the active button that calls `operation`, as the player's tap would.
    void Press(const std::string& operation) {
        for (auto* b : engine.FindObjectsOfType<engine::ui::Button>())
            if (b->IsActiveAndEnabled() && b->CallsOperation(operation)) return b->Click();
        ADD_FAILURE() << "no button calls " << operation;
    }
};

TEST_F(ConsentScreensTest, TheTermsButtonClicksAndOpensThePageThroughThePlatform) {
    engine.device.app.identifier = "com.Talvexa.game";
    engine.device.config = engine::net::Configuration(
        {{std::string(keys::kTermsUrlTalvexa), "https://files.example/talvexa-terms.html"}});
    Open("CCPAScene");
    // Counted after the scene is open, so that the check measures just what the press adds.
    const auto clicks = Clicks();
    Find<CCPA>().openTerms();
    EXPECT_EQ(Clicks(), clicks + 1);
    EXPECT_EQ(urls->Opened(), std::vector<std::string>{"https://files.example/talvexa-terms.html"});
    EXPECT_EQ(Scene(), "CCPAScene");
}

// No platform of this build asks about tracking: the wait lasts as long as its card takes to read.
TEST_F(ConsentScreensTest, TheTrackingWaitMovesOnOnceReadWhateverItsSwitchHolds) {
    Settings::isCCPA_GDPR(true);  // home stays home
    for (const bool once : {true, false}) {
        engine.Scenes().Add("Tracking", [once](engine::Engine& e) {
            e.CreateObject("ATT").AddComponent<ATTChecker>().SHOW_ATT_ONE_TIME = once;
        });
        Open("Tracking");
        Seconds(ATTChecker::kNoPromptSeconds - 0.1);
        EXPECT_EQ(Scene(), "Tracking") << once;
        Seconds(0.15);
        EXPECT_EQ(Scene(), "HomeScreen") << once;
    }
}

TEST_F(ConsentScreensTest, NoBannerShowsBeforeTheConsentQuestionIsAnswered) {
    primary->SetFill(platform::simads::AdFormat::Banner, platform::simads::Fill::Ready);
    Open("HomeScreen");  // a fresh install: home sends the player to the question
    Seconds(3);
    EXPECT_EQ(Scene(), "CCPAScene");
    EXPECT_FALSE(primary->Script().Banner().visible);
    Find<CCPA>().OnAgreeButtonClick();
    Frames(1);
    Open("HomeScreen");
    Seconds(2);
    EXPECT_TRUE(primary->Script().Banner().visible) << "answered: home shows the banner";
}

TEST_F(ConsentScreensTest, ThePrivacyPolicyKeepsTheBannerAwayOnEveryPageAndItsAgreeGoesHome) {
    Settings::isCCPA_GDPR(true);
    primary->SetFill(platform::simads::AdFormat::Banner, platform::simads::Fill::Ready);
    primary->Timings().loadSeconds = 1;
    manager->ShowBannerAdTop();
    Seconds(2);
    Seconds(2);
    ASSERT_TRUE(primary->Script().Banner().visible) << "a screen before showed a banner";
    manager->DestroyBanner();
    manager->ShowBannerAdTop();  // a banner still loading as the policy opens
    Open("PrivacyPolicyScene");
    for (int page = 0; page < 3; ++page) {
        EXPECT_FALSE(primary->Script().Banner().visible) << "page " << page + 1;
        engine.input.keysDown.insert(engine::Key::Right);
        Seconds(2);
    }
    EXPECT_FALSE(primary->Script().Banner().visible);
    Find<PrivacyPolicy>().OnAgreeButtonClick();
    EXPECT_EQ(engine.Prefs().GetInt("isPP", 0), 1);
    Frames(1);
    EXPECT_EQ(Scene(), "HomeScreen");
}

// The policy used to be a one-way door: its only exit was AGREE, which went home. Its back control
// returns to the screen it was opened from; AGREE still records the policy and goes home.
TEST_F(ConsentScreensTest, ThePolicysBackReturnsToWhereItWasOpenedFrom) {
    struct Case {
        const char* from;  // nullptr: opened by name, from nowhere known
        const char* press;
        const char* lands;
        int accepted;
    };
    for (const Case c : {Case{"CCPAScene", "OnBackButtonClick", "CCPAScene", 0},
                         Case{"SettingsScene", "OnBackButtonClick", "SettingsScene", 0},
                         Case{nullptr, "OnBackButtonClick", "HomeScreen", 0},
                         Case{"SettingsScene", "OnAgreeButtonClick", "HomeScreen", 1}}) {
        SCOPED_TRACE(std::string(c.from ? c.from : "nowhere") + " " + c.press);
        engine.Prefs().DeleteAll();
        Settings::isCCPA_GDPR(true);  // home stays home
        if (c.from) {
            Open(c.from);
            Press("OpenPrivacyPolicyScene");
            Frames(2);
        } else {
            Open("PrivacyPolicyScene");
        }
        ASSERT_EQ(Scene(), "PrivacyPolicyScene");
        const auto clicks = Clicks();
        Press(c.press);
        EXPECT_EQ(Clicks(), clicks + (c.accepted == 0 ? 1 : 0)) << "back clicks; AGREE does not";
        Frames(2);
        EXPECT_EQ(Scene(), c.lands);
        EXPECT_EQ(engine.Prefs().GetInt("isPP", 0), c.accepted);
    }
}

}  // namespace
}  // namespace screens_test
