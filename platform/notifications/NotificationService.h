#pragma once
// The local-notification service of the desktop and headless builds. The schedule is kept in the
// data folder (ScheduleFile), so reminders survive the app's exit. Once per frame the service
// compares the earliest pending fire time with the device clock; a notification that has come due
// (while the app ran, or while it was closed) counts as shown from then on and goes to the
// presenter. The data a launch was opened with is handed out once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/LocalClock.h"
#include "engine/services/LocalNotifications.h"
#include "platform/notifications/Presenter.h"
#include "platform/notifications/ScheduleFile.h"

namespace platform::notifications {

class NotificationService final : public engine::LocalNotifications {
  public:
    NotificationService(const engine::LocalClock& clock, const std::filesystem::path& dataDir,
                        std::unique_ptr<Presenter> presenter);

    // engine::LocalNotifications
    void RegisterChannel(const engine::NotificationChannel& channel) override;
    void Send(std::int32_t id, const std::string& channelId,
              const engine::LocalNotification& notification) override;
    void Cancel(std::int32_t id) override;
    void CancelAllShown() override;
    [[nodiscard]] std::optional<std::string> TakeOpeningData() override;

    // the platform's side
    void SetOpeningData(std::string data) { openingData_ = std::move(data); }
    void SetPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }
    // Shows what has come due; called once per frame.
    void DeliverDue();
    // Ids not yet due, in order.
    [[nodiscard]] std::vector<std::int32_t> PendingIds() const;
    [[nodiscard]] const ScheduleRows& Rows() const { return file_.Rows(); }
    [[nodiscard]] const std::vector<engine::NotificationChannel>& Channels() const {
        return channels_;
    }

  private:
    [[nodiscard]] std::int64_t Now() const;
    void FindNextDue();

    const engine::LocalClock& clock_;
    ScheduleFile file_;
    std::unique_ptr<Presenter> presenter_;
    std::vector<engine::NotificationChannel> channels_;
    std::optional<std::string> openingData_;
    std::optional<std::int64_t> nextDue_;  // the earliest pending fire time
};

}  // namespace platform::notifications
