#pragma once
// The app store's update and review services, simulated where no store exists (desktop, driver,
// tests) and behaving like the real ones: every answer comes after a latency, on the frame loop;
// an update is offered when the configured latest version is newer than ours; the immediate
// update flow is a blocking card over the whole screen until the player answers it, and the
// review prompt a card the player can rate or dismiss. Failures can be scripted.
//
// The cards are ordinary user-interface objects on a canvas of their own that survives scene
// loads, drawn above everything by the window and pressed like any button by the driver.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/services/StoreServices.h"
#include "platform/simtime/SimTimeline.h"

namespace platform::simstore {

// True when `latest` names a later version than `ours`, both dotted decimal numbers ("1.10" is
// later than "1.9"); a version that is not such a number is never later.
[[nodiscard]] bool IsNewerVersion(std::string_view latest, std::string_view ours);

struct SimStoreScript {
    std::string latestVersion;  // empty: the store knows no other version
    double latency = 0.4;       // seconds of game time before each answer
    bool updateCheckFails = false;
    engine::store::ReviewErrorCode requestError = engine::store::ReviewErrorCode::NoError;
    engine::store::ReviewErrorCode launchError = engine::store::ReviewErrorCode::NoError;
};

enum class StoreCard { None, Update, Review };

class SimStore final : public engine::store::StoreServices {
  public:
    // The engine must outlive the store (it owns it, on its Device).
    SimStore(engine::Engine& engine, std::string ourVersion);
    ~SimStore() override;

    SimStoreScript script;

    [[nodiscard]] std::shared_ptr<engine::store::AppUpdateManager> CreateAppUpdateManager()
        override;
    [[nodiscard]] std::shared_ptr<engine::store::ReviewManager> CreateReviewManager() override;

    // the cards, as the player sees and answers them
    [[nodiscard]] StoreCard Showing() const { return showing_; }
    void AnswerUpdate(bool takeIt);
    void AnswerReview(int stars);  // 1..5, or 0 for "Not now"

    // what the game asked for
    [[nodiscard]] int UpdateManagersCreated() const { return updateManagers_; }
    [[nodiscard]] int ReviewManagersCreated() const { return reviewManagers_; }
    [[nodiscard]] const std::optional<engine::store::AppUpdateOptions>& LastUpdateOptions() const {
        return lastOptions_;
    }
    [[nodiscard]] int LastRating() const { return lastRating_; }

  private:
    class UpdateManager;
    class Reviews;
    friend class UpdateManager;
    friend class Reviews;

    void ShowCard(StoreCard card);
    void CloseCard();

    engine::Engine& engine_;
    std::string ourVersion_;
    simtime::SimTimeline timeline_;
    StoreCard showing_ = StoreCard::None;
    engine::Ref<engine::GameObject> card_;
    std::string updateVersion_;  // offered by the card showing
    engine::store::UpdateFlowAnswer pendingUpdate_;
    std::shared_ptr<engine::store::StoreAnswer<bool>> pendingReview_;
    std::optional<engine::store::AppUpdateOptions> lastOptions_;
    int updateManagers_ = 0;
    int reviewManagers_ = 0;
    int lastRating_ = -1;
    std::uint64_t nextFlow_ = 1;
};

// Installs a simulated store on the engine's device and returns it (owned by the device).
SimStore& InstallSimulatedStore(engine::Engine& engine);

}  // namespace platform::simstore
