// The reward screens' faults that a script cannot reach: a purchase confirmed twice or after the
// balance fell, the wheel's geometry and bursts, and the availability badge. Each runs in a
// launched app, on the real scenes.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/motion/ScaleBtnEffect.h"
#include "game/screens/Avialability.h"
#include "game/screens/SkinItem.h"
#include "game/screens/SkinSelection.h"
#include "game/screens/SpinWheel.h"
#include "game/services/NotificationSchedule.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

using driver_test::Session;

SkinItem& Card(engine::Engine& e, std::int32_t index) {
    for (SkinItem* item : e.FindObjectsOfType<SkinItem>())
        if (item->index == index) return *item;
    throw std::runtime_error("no card");
}

TEST(SkinPurchase, ConfirmingTwiceChargesOnceAndAFallenBalanceIsRefused) {
    Session s;
    ASSERT_EQ(s.Run("pref set coins int 1500\nscene SkinSelection\nframes 2\n"), 0);
    engine::Engine& e = s.Engine();
    SkinSelection& screen = *SkinSelection::Skin_Selection();
    SkinItem& sky = Card(e, 1);
    screen.OnBuyButtonClick(sky.Price, sky.Key, sky);
    screen.buyButtonClickConfirm(sky.Price, sky.Key, sky);
    screen.buyButtonClickConfirm(sky.Price, sky.Key, sky);
    EXPECT_EQ(PlayerData::Coins(), 1000);
    EXPECT_TRUE(PlayerData::isItemBaughted(sky.Key));
    EXPECT_EQ(sky.buyButtonTxt->text, "SELECT");

    // The prompt found enough coins; by the confirm they are no longer there.
    SkinItem& sprout = Card(e, 2);
    screen.OnBuyButtonClick(sprout.Price, sprout.Key, sprout);
    PlayerData::Coins(999);
    screen.buyButtonClickConfirm(sprout.Price, sprout.Key, sprout);
    EXPECT_EQ(PlayerData::Coins(), 999);
    EXPECT_FALSE(PlayerData::isItemBaughted(sprout.Key));
    EXPECT_EQ(sprout.buyButtonTxt->text, "BUY : 1,000");
}

// A wheel of `prizes` built into the running scene, past its first frame, with a label for each
// prize unless `labels` says how many.
SpinWheel& AddWheel(Session& s, std::vector<std::int32_t> prizes, int labelCount = -1) {
    engine::Engine& e = s.Engine();
    engine::GameObject& object = e.CreateObject("TestWheel");
    engine::GameObject& labels = e.CreateObject("Labels", &object);
    const std::size_t count = labelCount < 0 ? prizes.size() : static_cast<std::size_t>(labelCount);
    for (std::size_t i = 0; i < count; ++i)
        e.CreateObject("L", &labels).AddComponent<engine::ui::Text>();
    auto& burst = e.CreateObject("Burst", &object).AddComponent<engine::ParticleSystem>();
    burst.bursts = {{0, 0}};
    auto& wheel = object.AddComponent<SpinWheel>();
    wheel.prize = std::move(prizes);
    wheel.textsParent = labels;
    wheel.particle_System = burst;
    s.Run("frames 1\n");
    return wheel;
}

// The wheel rests with the paid sector under the pointer, sector i at i × 360/n degrees as the
// scene lays the labels out, for any number of prizes: whole-degree sectors put 19 prizes' pointer
// on another sector than the one paid. A label count that differs from the prizes is logged and
// used to throw before the angle was set, so the wheel stopped on sector 0 whatever it paid.
TEST(SpinWheelTurn, EndsOnTheDrawnSectorAndPaysItsPrizeOnce) {
    struct Case {
        std::vector<std::int32_t> prizes;
        int draw;
        int seconds;
        float angle;
        float rest;
        int burst;
        int labels = -1;  // one per prize
    };
    std::vector<std::int32_t> nineteen;
    for (int i = 1; i <= 19; ++i) nineteen.push_back(10 * i);
    const Case cases[] = {
        {{10, 20, 30, 40, 50, 250, 70, 80}, 37, 2, 45, 225, 100},  // sector 5, target 945
        {{10, 20, 30, 40, 50, 60, 5}, 97, 1, 360.0f / 7, 360.0f / 7 * 6, 0},  // sector 6
        {nineteen, 55, 3, 360.0f / 19, 360.0f / 19 * 17, 72},                 // sector 17
        {{10, 20, 30, 40, 50, 250, 70, 80}, 37, 2, 45, 225, 100, 5},          // three labels short
        {{10, 20, 30, 40, 50, 250, 70, 80}, 37, 2, 45, 225, 100, 9},          // one label over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.prizes.size()) + " prizes, " + std::to_string(c.labels));
        Session s;
        ASSERT_EQ(s.Run("scene Spin\nframes 2\npref set coins int 0\npref set spins int 3\n"), 0);
        SpinWheel& wheel = AddWheel(s, c.prizes, c.labels);
        EXPECT_EQ(s.Output().find("labels for") != std::string::npos, c.labels >= 0)
            << "a label count that differs is logged";
        EXPECT_FLOAT_EQ(wheel.AnglePerItem(), c.angle);
        engine::Random::ClearScript();
        engine::Random::ScriptNext(c.seconds);
        engine::Random::ScriptNext(c.draw);  // the test wheel has no curves: it turns linearly
        wheel.Spin();
        wheel.Spin();  // while it turns: nothing
        EXPECT_EQ(PlayerData::Spins(), 2);
        EXPECT_EQ(wheel.particle_System->FirstBurstCount(), c.burst);
        s.Run("seconds " + std::to_string(c.seconds - 0.1) + "\n");
        EXPECT_TRUE(wheel.IsSpinning());
        EXPECT_EQ(PlayerData::Coins(), 0);
        s.Run("seconds 0.2\n");
        EXPECT_FALSE(wheel.IsSpinning());
        EXPECT_NEAR(std::fmod(wheel.GetTransform().LocalEulerAngles().z, 360.0f), c.rest, 1e-3);
        const std::int32_t prize = c.prizes[static_cast<std::size_t>(c.draw) % c.prizes.size()];
        EXPECT_EQ(PlayerData::Coins(), prize);
        s.Run("scene DailyReward\nframes 1\n");  // closing after the turn pays nothing more
        EXPECT_EQ(PlayerData::Coins(), prize);
    }
}

// The last spin cancels the spin reminders (9 to 12) at once and leaves other notifications; a
// spin that leaves some cancels nothing. (The review request that follows goes to the ad
// coordinator, whose review operation does nothing: no prompt to time.)
TEST(SpinWheelLastSpin, CancelsTheSpinRemindersOnly) {
    Session s;
    engine::LocalNotifications& notifications = s.Engine().device.Notifications();
    engine::LocalNotification reminder;
    reminder.title = "Spin";
    reminder.fireTime = engine::LocalDateTime{2030, 1, 1, 12, 0, 0};
    ASSERT_EQ(s.Run("scene Spin\nframes 2\npref set spins int 2\n"), 0) << s.Output();
    for (const std::int32_t id : {0, 9, 12})
        notifications.Send(id, NotificationSchedule::kChannelId, reminder);
    EXPECT_EQ(s.Run("tap OnSpinButtonCLick\nexpect notifications \"0,9,12\"\nseconds 4\n"
                    "tap OnSpinButtonCLick\nexpect pref spins 0\nexpect notifications \"0\"\n"
                    "seconds 0.2\nexpect store-card none\n"),
              0)
        << s.Output();
}

TEST(AvailabilityBadge, ShowsAPositiveCountAndPulsesItsButton) {
    for (const char* stored : std::initializer_list<const char*>{"3", "0", nullptr}) {
        SCOPED_TRACE(stored ? stored : "absent");
        Session s;
        if (stored) s.Run(std::string("pref set badge int ") + stored + "\n");
        engine::Engine& e = s.Engine();
        engine::GameObject& dot = e.CreateObject("Dot");
        engine::GameObject& button = e.CreateObject("Button");
        auto& count = e.CreateObject("Count", &dot).AddComponent<engine::ui::Text>();
        auto& badge = e.CreateObject("Badge").AddComponent<Avialability>();
        badge.OffItemOnUnavilable = {dot};
        badge.text = count;
        badge.WhereToAdComponent = button;
        badge.Key = "badge";
        s.Run("frames 2\n");
        const bool positive = stored && std::string(stored) == "3";
        EXPECT_EQ(dot.ActiveSelf(), positive);
        EXPECT_EQ(count.text, positive ? "3" : "");
        EXPECT_EQ(button.GetComponent<ScaleBtnEffect>() != nullptr, positive);
    }
}

}  // namespace
