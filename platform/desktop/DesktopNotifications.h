#pragma once
// Shows due notifications on the desktop through its notification service over the session
// D-Bus (org.freedesktop.Notifications), each with an "Open" action. All bus traffic runs on a
// worker thread with short call timeouts, so a missing or hung service never stalls a frame; when
// there is no bus or no service (or this build has no sd-bus) the notification is logged instead.
// Pressing a notification's action hands its data to `onOpen`, on the worker thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/notifications/Presenter.h"

namespace platform::desktop {

class DesktopNotifications final : public notifications::Presenter {
  public:
    using OpenHandler = std::function<void(const std::string& data)>;

    explicit DesktopNotifications(OpenHandler onOpen);
    ~DesktopNotifications() override;
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    void Show(const notifications::DueNotification& n) override;
    void Withdraw(std::int32_t id) override;

  private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace platform::desktop
