#pragma once
// The app store's in-app update and review services. Every request answers later, on the frame
// loop (step (a) of a frame), through a StoreAnswer a step routine waits for with WaitFor().
// Whether a prompt is shown at all is the store's decision.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::store {

enum class UpdateAvailability : std::uint8_t { Unknown, UpdateNotAvailable, UpdateAvailable };

struct AppUpdateInfo {
    UpdateAvailability updateAvailability = UpdateAvailability::Unknown;
    std::string availableVersion;
    std::int32_t clientVersionStalenessDays = 0;
    std::int32_t updatePriority = 0;
};

struct AppUpdateOptions {
    bool immediate = true;  // the full-screen flow that blocks the app until it ends
    bool allowAssetPackDeletion = false;
};

// The review service's error codes, named as the store names them.
enum class ReviewErrorCode : std::uint8_t {
    NoError,
    PlayStoreNotFound,
    NoActiveReviewFlow,
    ErrorUnknown,
};

[[nodiscard]] std::string_view ReviewErrorName(ReviewErrorCode code);

template <class T>
struct StoreAnswer {
    bool done = false;
    bool success = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    T value{};
    [[nodiscard]] bool IsDone() const { return done; }
};

// What a granted review request hands on to its launch.
struct ReviewInfo {
    std::uint64_t flow = 0;
};

// The update flow's end: true when the player took the update.
using UpdateFlowAnswer = std::shared_ptr<StoreAnswer<bool>>;

class AppUpdateManager {
  public:
    virtual ~AppUpdateManager() = default;
    [[nodiscard]] virtual std::shared_ptr<StoreAnswer<AppUpdateInfo>> RequestAppUpdateInfo() = 0;
    // Answers when the store's flow ends.
    [[nodiscard]] virtual UpdateFlowAnswer StartUpdate(const AppUpdateInfo& info,
                                                       const AppUpdateOptions& options) = 0;
};

class ReviewManager {
  public:
    virtual ~ReviewManager() = default;
    [[nodiscard]] virtual std::shared_ptr<StoreAnswer<ReviewInfo>> RequestReviewFlow() = 0;
    // Answers when the prompt has closed (or the store chose not to show it).
    [[nodiscard]] virtual std::shared_ptr<StoreAnswer<bool>> LaunchReviewFlow(
        const ReviewInfo& info) = 0;
};

class StoreServices {
  public:
    virtual ~StoreServices() = default;
    [[nodiscard]] virtual std::shared_ptr<AppUpdateManager> CreateAppUpdateManager() = 0;
    [[nodiscard]] virtual std::shared_ptr<ReviewManager> CreateReviewManager() = 0;
};

}  // namespace engine::store
