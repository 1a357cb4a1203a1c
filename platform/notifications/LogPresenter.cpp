/*
 * Turns a due notification into one info line holding its id, title and text.
 */
#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/notifications/Presenter.h"

namespace platform::notifications {

void LogPresenter::Show(const DueNotification& n) {
    engine::Log::Info(fmt::format("Notification {} shown: {} | {}", n.id, n.title, n.text));
}

}  // namespace platform::notifications
