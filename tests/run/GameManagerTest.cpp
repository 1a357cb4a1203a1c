/*
 * Pins down the static run state and the two run-end events. One table describes both events as
 * function pointers, so the same test bodies run against each. Panels act as listeners that write
 * their name to a shared log, which shows who was called, in what order and how often. Because the
 * state and listener lists are static, panels unregister themselves and changed fields are put
 * back.
 */
#include "game/run/GameManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/run/RichItemType.h"

namespace {

// The two run-end events, each as its register, unregister and raise operations.
struct RunEndEvent {
    const char* name;
    void (*subscribe)(GameManager::RunEndCallback);
    void (*unsubscribe)(const GameManager::RunEndCallback&);
    void (*call)();
};

const RunEndEvent kEvents[] = {
    {"game over", GameManager::RegisterOnGameOver, GameManager::DeRegisterOnGameOver,
     GameManager::CallGameOver},
    {"game win", GameManager::RegisterOnGameWin, GameManager::DeRegisterOnGameWin,
     GameManager::CallOnGameWin},
};

// Records the order listeners ran in. Each listener takes back every registration it made.
class Panel {
  public:
    // Event and log are held by reference and must outlive the panel; the tests declare calls
    // before their panels, so it is destroyed after them.
    Panel(const RunEndEvent& e, std::vector<std::string>& log, std::string name)
        : event_(e), log_(log), name_(std::move(name)) {}
    // Unsubscribe does not lower the count, so this may remove more often than needed. That does
    // no harm, since removing an absent callback leaves the list unchanged.
    ~Panel() {
        for (int i = 0; i < registrations_; ++i) event_.unsubscribe(Callback());
    }
    // Callbacks are bound to this object's address, so a copy would count registrations that it
    // could not take back.
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    void Subscribe() {
        event_.subscribe(Callback());
        ++registrations_;
    }
    void Unsubscribe() { event_.unsubscribe(Callback()); }
    void OnRunEnd() {
        // Logged before the throw, so a failing listener still appears in the recorded order.
        log_.push_back(name_);
        if (fail) throw std::runtime_error(name_ + " failed");
    }
    [[nodiscard]] GameManager::RunEndCallback Callback() {
        // Builds a new callback on each call; removal works because callbacks for the same method
        // and object compare equal.
        return engine::Bind<&Panel::OnRunEnd>(this);
    }
    bool fail = false;

  private:
    const RunEndEvent& event_;
    std::vector<std::string>& log_;
    std::string name_;
    int registrations_ = 0;
};

using Calls = std::vector<std::string>;

// Reads process-wide statics, so it holds only while nothing else in the process has changed them.
TEST(GameManagerTest, InitialState) {
    EXPECT_EQ(GameManager::currentReward, 0);
    EXPECT_FALSE(GameManager::isControllerOn);
    EXPECT_EQ(GameManager::CurrentMoney, 0);
    EXPECT_EQ(GameManager::JsonData, nullptr);
    EXPECT_FALSE(GameManager::isGameOver);
    EXPECT_EQ(GameManager::probablity, 0);
    EXPECT_EQ(GameManager::amountPerItem, 1);
    EXPECT_EQ(GameManager::welthStatus, welthStatus::Poor);
    EXPECT_EQ(GameManager::minItemsPerPatch, 3);
    EXPECT_EQ(GameManager::maxItemsPerPatch, 8);
    EXPECT_EQ(GameManager::WinningThreshHold, 0);
    EXPECT_FALSE(GameManager::canStartHidePath);
    EXPECT_EQ(GameManager::HideProbablity, 2);
    EXPECT_FALSE(GameManager::finalPatchRuning);
}

TEST(GameManagerTest, EnumerationValues) {
    EXPECT_EQ(static_cast<int>(welthStatus::BelewRich), 3);
    EXPECT_EQ(static_cast<int>(welthStatus::Bling), 6);
    EXPECT_EQ(static_cast<int>(RichItemType::conditioner), 1);
    EXPECT_EQ(static_cast<int>(RichItemType::hairColor), 2);
    EXPECT_EQ(WelthStatusName(welthStatus::BelewRich), "BelewRich");
    // A value outside the enumeration is written as the type name with its number instead of
    // failing.
    EXPECT_EQ(WelthStatusName(static_cast<welthStatus>(9)), "welthStatus(9)");
}

TEST(GameManagerTest, ListenersRunInOrderAndDuplicatesCount) {
    for (const RunEndEvent& e : kEvents) {
        SCOPED_TRACE(e.name);
        Calls calls;
        Panel hud(e, calls, "hud"), score(e, calls, "score"), stranger(e, calls, "stranger");
        e.call();  // nobody listening: nothing happens
        EXPECT_TRUE(calls.empty());

        hud.Subscribe();
        score.Subscribe();
        hud.Subscribe();
        stranger.Unsubscribe();  // never registered: the list stays as it was
        e.call();
        EXPECT_EQ(calls, (Calls{"hud", "score", "hud"}));

        calls.clear();
        // Of hud, score, hud the last entry is removed. Removing the first would leave score, hud
        // and change the order.
        hud.Unsubscribe();  // the last occurrence goes
        e.call();
        EXPECT_EQ(calls, (Calls{"hud", "score"}));
    }
}

TEST(GameManagerTest, FailingListenerStopsTheCallAndReachesTheCaller) {
    for (const RunEndEvent& e : kEvents) {
        SCOPED_TRACE(e.name);
        Calls calls;
        Panel first(e, calls, "first"), broken(e, calls, "broken"), last(e, calls, "last");
        first.Subscribe();
        broken.Subscribe();
        last.Subscribe();
        broken.fail = true;
        // The exception passes through the raise, so last is never reached; the panels'
        // destructors still clear the lists for the next event.
        EXPECT_THROW(e.call(), std::runtime_error);
        EXPECT_EQ(calls, (Calls{"first", "broken"}));
    }
}

TEST(GameManagerTest, FieldsAsText) {
    GameManager::isGameOver = true;
    GameManager::CurrentMoney = -12;
    EXPECT_EQ(GameManager::FieldText("isGameOver"), "True");
    EXPECT_EQ(GameManager::FieldText("CurrentMoney"), "-12");
    // This and HideProbablity below are not set here, so they rely on the starting values.
    EXPECT_EQ(GameManager::FieldText("welthStatus"), "Poor");
    EXPECT_EQ(GameManager::FieldText("HideProbablity"), "2");
    EXPECT_EQ(GameManager::FieldText("nothing"), std::nullopt);
    EXPECT_EQ(GameManager::FieldNames().size(), 13u);
    // The statics outlive the test, so the starting values are restored for whatever runs next.
    GameManager::isGameOver = false;
    GameManager::CurrentMoney = 0;
}

}  // namespace
