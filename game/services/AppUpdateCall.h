#pragma once
// The store's update and review prompts. When its scene starts it asks the store whether a newer
// version is offered and, if so, runs the store's immediate (full-screen, blocking) update flow.
// RequestForReview, for a scene button, asks the store for its in-app review prompt; the store
// decides whether it shows, and the game neither waits for nor records the answer.
//
// A failed update check ends silently; review errors are logged as errors with the store's error
// name. An error while starting either routine (no store on this platform) is ignored.
#include <memory>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/services/StoreServices.h"

class AppUpdateCall : public engine::Component {
  public:
    // run-time state
    std::shared_ptr<engine::store::AppUpdateManager> appUpdateManager;
    std::shared_ptr<engine::store::ReviewManager> _reviewManager;

    // lifecycle
    void OnFirstFrame() override;

    // operations
    void RequestForReview();
    engine::Routine StartImmediateUpdate(engine::store::AppUpdateInfo appUpdateInfo_i,
                                         engine::store::AppUpdateOptions appUpdateOptions);

  private:
    engine::Routine CheckForUpdate(engine::store::StoreServices& store);
    engine::Routine RequestReview(engine::store::StoreServices& store);
    // The device's store service; raises when the platform has none.
    [[nodiscard]] engine::store::StoreServices& Store() const;
};
