/*
 * Exercises the change events of PlayerData: a write goes to the store, the value is read back,
 * and the registered callbacks run before the write returns. A table of count events lets the same
 * tests run for coins and spins, with Listener objects recording what arrives. The callback lists
 * outlive a single test, so whatever a test registers must be removed before it ends. The skin
 * event follows the same pattern but passes no value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "game/playerdata/PlayerData.h"

namespace {

// One count event of PlayerData: how to subscribe to it and how to write its property.
struct CountEvent {
    const char* name;
    const char* key;
    void (*subscribe)(PlayerData::CountCallback);
    void (*unsubscribe)(const PlayerData::CountCallback&);
    // PlayerData::Coins and PlayerData::Spins are overloaded as getter and setter; this pointer
    // type is what selects the setter in the table.
    void (*write)(std::int32_t);
};

const CountEvent kCountEvents[] = {
    {"coins", "coins", PlayerData::ResigterOnCoinsChange, PlayerData::DeResigterOnCoinsChange,
     PlayerData::Coins},
    {"spins", "spins", PlayerData::ResigterOnSpinsChange, PlayerData::DeResigterOnSpinsChange,
     PlayerData::Spins},
};

// A screen-like listener. It undoes every registration it made when it goes, so the app-long
// lists never keep a dead test object (extra removals are no-ops).
class Listener {
  public:
    explicit Listener(const CountEvent& e) : event_(e) {}
    ~Listener() {
        for (int i = 0; i < registrations_; ++i) event_.unsubscribe(Callback());
    }
    // A callback holds the listener's address, so a copy would carry a count of registrations that
    // were made for another object.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    void Subscribe() {
        event_.subscribe(Callback());
        ++registrations_;
    }
    // Takes away one registration and leaves the count alone, so the destructor may try one
    // removal too many, which does no harm.
    void Unsubscribe() { event_.unsubscribe(Callback()); }
    void OnChange(std::int32_t value) { seen.push_back(value); }
    // Builds a new callback at each call. Removal still finds the registered one because callbacks
    // bound to the same object and method compare equal.
    [[nodiscard]] PlayerData::CountCallback Callback() {
        return engine::Bind<&Listener::OnChange>(this);
    }

    std::vector<std::int32_t> seen;

  private:
    const CountEvent& event_;
    int registrations_ = 0;
};

class PlayerDataEventsTest : public ::testing::Test {
  protected:
    // PlayerData's static calls reach this engine without being given it. Listeners are locals of
    // the test body, so they unregister before it is destroyed.
    engine::Engine engine;
};

TEST_F(PlayerDataEventsTest, EveryWriteRaisesWithTheStoredValue) {
    for (const CountEvent& e : kCountEvents) {
        SCOPED_TRACE(e.name);
        // Declared inside the loop so that both are unregistered before the next event's turn.
        Listener a(e), b(e);
        a.Subscribe();
        b.Subscribe();
        e.write(5);
        e.write(5);  // unchanged value: raised again
        e.write(-3);
        EXPECT_EQ(a.seen, (std::vector<std::int32_t>{5, 5, -3}));
        EXPECT_EQ(b.seen, a.seen);
    }
}

TEST_F(PlayerDataEventsTest, DuplicateRegistrationsAndRemovals) {
    for (const CountEvent& e : kCountEvents) {
        SCOPED_TRACE(e.name);
        Listener twice(e), never(e), other(e);
        twice.Subscribe();
        twice.Subscribe();
        other.Subscribe();
        never.Unsubscribe();  // not registered: changes nothing
        e.write(1);
        EXPECT_EQ(twice.seen.size(), 2u);
        EXPECT_EQ(other.seen.size(), 1u);

        // Removes one of the two registrations, so the write of 2 arrives once and the list reads
        // 1, 1, 2.
        twice.Unsubscribe();
        e.write(2);
        EXPECT_EQ(twice.seen, (std::vector<std::int32_t>{1, 1, 2}));
        EXPECT_TRUE(never.seen.empty());
    }
}

// A store that keeps its old value when told to refuse a write, as a failing disk backend might.
class RefusingStore final : public engine::PreferenceStore {
  public:
    bool refuse = false;
    std::int32_t GetInt(std::string_view k, std::int32_t d) const override {
        return inner_->GetInt(k, d);
    }
    float GetFloat(std::string_view k, float d) const override { return inner_->GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return inner_->GetString(k, d);
    }
    void SetInt(std::string_view k, std::int32_t v) override {
        // A refused write is dropped silently, with no error, so the caller can notice it only by
        // reading the value back.
        if (!refuse) inner_->SetInt(k, v);
    }
    void SetFloat(std::string_view k, float v) override { inner_->SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { inner_->SetString(k, v); }
    bool HasKey(std::string_view k) const override { return inner_->HasKey(k); }
    void DeleteKey(std::string_view k) override { inner_->DeleteKey(k); }
    void DeleteAll() override { inner_->DeleteAll(); }
    std::optional<engine::PrefValue> Get(std::string_view k) const override {
        return inner_->Get(k);
    }
    std::vector<std::string> Keys() const override { return inner_->Keys(); }

  private:
    std::unique_ptr<engine::PreferenceStore> inner_ = engine::MakeMemoryPreferenceStore();
};

TEST_F(PlayerDataEventsTest, ListenersGetWhatTheStoreHoldsNotWhatWasAsked) {
    auto owned = std::make_unique<RefusingStore>();
    // Taken before the move, since the engine owns the store afterwards and the test still has to
    // flip its switch.
    RefusingStore& store = *owned;
    engine.SetPrefs(std::move(owned));
    for (const CountEvent& e : kCountEvents) {
        SCOPED_TRACE(e.name);
        Listener l(e);
        l.Subscribe();
        // The previous event's round left this on; without the reset the write of 40 would be
        // dropped too.
        store.refuse = false;
        e.write(40);
        store.refuse = true;
        e.write(41);
        // The write of 41 is refused, yet listeners are still called, with the 40 that the store
        // kept.
        EXPECT_EQ(l.seen, (std::vector<std::int32_t>{40, 40}));
    }
}

struct SkinCard {
    int changes = 0;
    void OnSkinChanged() { ++changes; }
};

TEST_F(PlayerDataEventsTest, SelectedSkinWritesRaiseWithoutArgument) {
    SkinCard card, gone;
    const auto cb = engine::Bind<&SkinCard::OnSkinChanged>(&card);
    PlayerData::ResigterOnSelectedBallChange(cb);
    // Same method but another object, never registered: this must not remove the card's own
    // registration.
    PlayerData::DeResigterOnSelectedBallChange(engine::Bind<&SkinCard::OnSkinChanged>(&gone));
    PlayerData::selectedSkin(2);
    PlayerData::selectedSkin(2);
    PlayerData::DeResigterOnSelectedBallChange(cb);
    PlayerData::selectedSkin(3);
    EXPECT_EQ(card.changes, 2);
    EXPECT_EQ(PlayerData::selectedSkin(), 3);
}

// The write lands before the listeners run, and a listener's error reaches the writer.
TEST_F(PlayerDataEventsTest, ListenerErrorReachesTheWriterAfterTheStore) {
    const auto thrower = PlayerData::CountCallback::Lambda(
        [](std::int32_t) { throw std::runtime_error("listener failed"); });
    PlayerData::ResigterOnCoinsChange(thrower);
    EXPECT_THROW(PlayerData::Coins(9), std::runtime_error);
    // No Listener cleans up here. Left registered, this callback would throw on coin writes in
    // later tests.
    PlayerData::DeResigterOnCoinsChange(thrower);
    EXPECT_EQ(PlayerData::Coins(), 9);
}

}  // namespace
