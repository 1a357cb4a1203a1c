// The store prompts on the simulated store: the update check's outcomes, the blocking update card,
// the review prompt rated or dismissed, refusals logged with the store's error names, and the
// review manager made once.
#include <gmock/gmock.h>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/services/AppUpdateCall.h"
#include "platform/simstore/SimStore.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using engine::store::ReviewErrorCode;
using platform::simstore::IsNewerVersion;
using platform::simstore::SimStore;
using platform::simstore::StoreCard;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs AppUpdateCall against a simulated store and judges it by the card showing, the buttons that
// can be pressed and the error log. The constructor installs the store before any component
// exists. A test then writes the store's answers into its script, calls Start() and lets frames
// pass, because the answers take effect over time. The script must be set before the step that
// reads it.
class StorePromptsTest : public engine::test::EngineFixture {
  protected:
    StorePromptsTest() {
        engine.device.app.version = "1.2";
        store = &platform::simstore::InstallSimulatedStore(engine);
    }
    // Adding the component is enough to begin the update check; no test asks for it separately.
    AppUpdateCall& Start() {
        auto& call = Object("Store").AddComponent<AppUpdateCall>();
        Frames(1);
        return call;
    }
    // Whether the store's thank-you note is on the screen.
    bool Thanked() {
        for (auto* t : engine.FindObjectsOfType<engine::ui::Text>())
            if (t->text == "Thanks for rating!") return true;
        return false;
    }
    // Presses a card's button as the player would.
    bool Press(const std::string& operation) {
        // Stops at the first match, so one call makes at most one click; false means that no such
        // button exists.
        for (auto* b : engine.FindObjectsOfType<engine::ui::Button>())
            if (b->CallsOperation(operation)) {
                b->Click();
                return true;
            }
        return false;
    }
    // Turns seconds into frames at 60 a second. Adding 0.5 makes the cast round to the nearest
    // frame: 3 seconds give 180.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    SimStore* store = nullptr;
};

TEST(StoreVersions, OnlyALaterDottedVersionIsNewer) {
    EXPECT_TRUE(IsNewerVersion("1.3", "1.2"));
    // Parts compare as numbers: 10 is above 9, although "1.10" sorts before "1.9" as text.
    EXPECT_TRUE(IsNewerVersion("1.10", "1.9"));
    EXPECT_TRUE(IsNewerVersion("2", "1.9.9"));
    // A missing part counts as zero, so these two are equal.
    EXPECT_FALSE(IsNewerVersion("1.2.0", "1.2"));
    EXPECT_FALSE(IsNewerVersion("1.1", "1.2"));
    // Some of these, such as "2.x", would beat 1.0 if read in part, so a malformed version must be
    // refused whole.
    for (const char* bad : {"", "1.", ".1", "1..2", "v2", "2.x", "-3", "9999999999999999999999"})
        EXPECT_FALSE(IsNewerVersion(bad, "1.0")) << bad;
}

TEST_F(StorePromptsTest, NoUpdateOrAFailedCheckDoesNothingAndLogsNothing) {
    for (bool fails : {false, true}) {
        // The failing pass offers a much newer version, so its silence comes from the failure and
        // not from the version.
        store->script.latestVersion = fails ? "9.0" : "1.2";
        store->script.updateCheckFails = fails;
        Start();
        Seconds(1);
        EXPECT_EQ(store->Showing(), StoreCard::None) << fails;
        EXPECT_FALSE(store->LastUpdateOptions().has_value());
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StorePromptsTest, ANewerVersionRunsTheImmediateFlowUntilThePlayerAnswers) {
    store->script.latestVersion = "1.3";
    Start();
    Seconds(1);
    ASSERT_EQ(store->Showing(), StoreCard::Update);
    ASSERT_TRUE(store->LastUpdateOptions().has_value());
    EXPECT_TRUE(store->LastUpdateOptions()->immediate);
    EXPECT_TRUE(store->LastUpdateOptions()->allowAssetPackDeletion);
    // The shade is itself a button that takes the press, and the card stays up.
    EXPECT_TRUE(Press("StoreCardShade"));  // the screen below is blocked
    EXPECT_EQ(store->Showing(), StoreCard::Update);
    EXPECT_TRUE(Press("StoreUpdateNow"));
    EXPECT_EQ(store->Showing(), StoreCard::None);
    // The store's state changes with the click; the frames give the card's objects time to go.
    Frames(2);
    EXPECT_FALSE(Press("StoreUpdateNow"));  // the card is gone
}

TEST_F(StorePromptsTest, TheReviewPromptIsRatedOrDismissedAndTheManagerIsReused) {
    AppUpdateCall& call = Start();
    call.RequestForReview();
    Seconds(1);
    ASSERT_EQ(store->Showing(), StoreCard::Review);
    EXPECT_TRUE(Press("StoreRate4"));
    EXPECT_EQ(store->LastRating(), 4);
    EXPECT_TRUE(Thanked()) << "a rating is thanked";
    Seconds(3);
    EXPECT_FALSE(Thanked()) << "and the thanks go by themselves";
    call.RequestForReview();
    Seconds(1);
    EXPECT_TRUE(Press("StoreNotNow"));
    // The 4 from the first prompt does not linger after a dismissal.
    EXPECT_EQ(store->LastRating(), 0);
    EXPECT_FALSE(Thanked()) << "not now is not thanked";
    Seconds(1);
    EXPECT_EQ(store->ReviewManagersCreated(), 1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(StorePromptsTest, RefusalsAreLoggedOnceWithTheStoresErrorName) {
    AppUpdateCall& call = Start();
    store->script.requestError = ReviewErrorCode::PlayStoreNotFound;
    call.RequestForReview();
    Seconds(1);
    EXPECT_EQ(store->Showing(), StoreCard::None);  // the flow was never launched
    // The request must succeed this time, or the flow would never get as far as the launch error.
    store->script.requestError = ReviewErrorCode::NoError;
    store->script.launchError = ReviewErrorCode::ErrorUnknown;
    call.RequestForReview();
    Seconds(2);
    // Demands exactly these two lines in this order, so a refusal logged twice would fail as well.
    EXPECT_THAT(log.Errors(), ElementsAre("mymy requestFlowOperation PlayStoreNotFound",
                                          "mymy launchFlowOperation ErrorUnknown"));
}

TEST_F(StorePromptsTest, WithoutAStoreNothingHappens) {
    // Done before Start(), so the component never sees a store. The fixture's store pointer is not
    // used after this.
    engine.device.store.reset();
    AppUpdateCall& call = Start();
    call.RequestForReview();
    Seconds(1);
    EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
