/*
 * Two independent routines talk to the store: one runs from the first frame, the other on request.
 * Each sends a request, suspends until it completes, and goes on to the store's own flow only if
 * it succeeded. The managers are kept in members, so the update manager is still there for
 * StartImmediateUpdate and the review manager is reused by later requests.
 */
#include "game/services/AppUpdateCall.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

using engine::store::AppUpdateInfo;
using engine::store::AppUpdateOptions;
using engine::store::UpdateAvailability;

engine::store::StoreServices& AppUpdateCall::Store() const {
    return GetEngine().device.Store();
}

void AppUpdateCall::OnFirstFrame() {
    try {
        // Store() is evaluated inside the try, so its exception on a platform without a store is
        // caught here.
        StartRoutine(CheckForUpdate(Store()));
    } catch (const std::exception&) {
        // no store here: nothing to offer
    }
}

void AppUpdateCall::RequestForReview() {
    try {
        StartRoutine(RequestReview(Store()));
    } catch (const std::exception&) {
        // no store here: no prompt
    }
}

engine::Routine AppUpdateCall::CheckForUpdate(engine::store::StoreServices& store) {
    appUpdateManager = store.CreateAppUpdateManager();
    const auto info = appUpdateManager->RequestAppUpdateInfo();
    co_await engine::WaitFor(info);
    // success is tested first, so the value is read only from a completed, successful check.
    if (!info->success || info->value.updateAvailability != UpdateAvailability::UpdateAvailable)
        co_return;
    AppUpdateOptions options;
    options.immediate = true;
    options.allowAssetPackDeletion = true;
    co_await StartImmediateUpdate(info->value, options);
}

// Both structures are taken by value, so the routine owns them while suspended. appUpdateManager
// must already be set, as CheckForUpdate does.
engine::Routine AppUpdateCall::StartImmediateUpdate(AppUpdateInfo appUpdateInfo_i,
                                                    AppUpdateOptions appUpdateOptions) {
    const auto flow = appUpdateManager->StartUpdate(appUpdateInfo_i, appUpdateOptions);
    co_await engine::WaitFor(flow);
}

engine::Routine AppUpdateCall::RequestReview(engine::store::StoreServices& store) {
    if (!_reviewManager) _reviewManager = store.CreateReviewManager();
    // The local shared pointer keeps the manager alive across both waits, even if the member is
    // replaced meanwhile.
    const auto manager = _reviewManager;
    const auto request = manager->RequestReviewFlow();
    co_await engine::WaitFor(request);
    if (!request->success) {
        engine::Log::Error("mymy requestFlowOperation " +
                           std::string(engine::store::ReviewErrorName(request->error)));
        co_return;
    }
    const auto launch = manager->LaunchReviewFlow(request->value);
    co_await engine::WaitFor(launch);
    if (!launch->success)
        engine::Log::Error("mymy launchFlowOperation " +
                           std::string(engine::store::ReviewErrorName(launch->error)));
}
