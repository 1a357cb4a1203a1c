#pragma once
// What shows a notification that came due while the app runs: the desktop's notification
// service, or the log where there is none.
#include <cstdint>
#include <string>

namespace platform::notifications {

struct DueNotification {
    std::int32_t id = 0;
    std::string title;
    std::string text;
    std::string data;
};

class Presenter {
  public:
    virtual ~Presenter() = default;
    // Never blocks the frame.
    virtual void Show(const DueNotification& n) = 0;
    virtual void Withdraw(std::int32_t /*id*/) {}
};

// Writes a line per notification to the debug log.
class LogPresenter final : public Presenter {
  public:
    void Show(const DueNotification& n) override;
};

}  // namespace platform::notifications
