/*
 * Show and Withdraw only append a request to a locked queue and wake the worker thread, which
 * takes the requests in order and carries them out with the lock released. With sd-bus, the worker
 * opens the session bus at the first notification, remembers which server id belongs to which
 * notification, and handles incoming signals whenever the queue is empty. While the thread runs,
 * the bus and that map belong to it alone, so they need no lock. The destructor joins the thread
 * before the bus is closed.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/Log.h"

#ifdef TR_HAS_SDBUS
#include <systemd/sd-bus.h>
#endif

namespace platform::desktop {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr std::uint64_t kCallTimeoutUs = 2'000'000;
constexpr std::uint64_t kIdleWaitUs = 200'000;

// One job for the worker. Both kinds share a queue, so a withdrawal cannot overtake the
// notification it is meant to remove.
struct Request {
    std::optional<notifications::DueNotification> show;  // a withdrawal when empty
    std::int32_t id = 0;
};

void LogInstead(const notifications::DueNotification& n, const std::string& why) {
    engine::Log::Info("Notification " + std::to_string(n.id) + " shown: " + n.title + " | " +
                      n.text + " (" + why + ")");
}

}  // namespace

struct DesktopNotifications::Worker {
    OpenHandler onOpen;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    bool stopping = false;
    std::thread thread;

#ifdef TR_HAS_SDBUS
    sd_bus* bus = nullptr;
    bool busFailed = false;
    std::map<std::uint32_t, std::pair<std::int32_t, std::string>> byServerId;  // -> id, data

    // Called by sd-bus from inside Pump, so on the worker thread. Ids missing from the map are not
    // ours and are ignored. Returning 0 lets other handlers see the signal as well.
    static int OnAction(sd_bus_message* m, void* self, sd_bus_error*) {
        auto& w = *static_cast<Worker*>(self);
        std::uint32_t serverId = 0;
        const char* action = nullptr;
        if (sd_bus_message_read(m, "us", &serverId, &action) < 0) return 0;
        auto it = w.byServerId.find(serverId);
        if (it != w.byServerId.end() && w.onOpen) w.onOpen(it->second.second);
        return 0;
    }

    // A failure is remembered, so later notifications go straight to the log instead of trying to
    // connect again.
    bool EnsureBus() {
        if (bus) return true;
        if (busFailed) return false;
        if (sd_bus_open_user(&bus) < 0 ||
            sd_bus_match_signal(bus, nullptr, kService, kPath, kService, "ActionInvoked",
                                &Worker::OnAction, this) < 0) {
            busFailed = true;
            // The bus may be open when only the signal match failed. The call returns null, which
            // keeps Close, Pump and the destructor away from it.
            if (bus) bus = sd_bus_flush_close_unref(bus);
            return false;
        }
        return true;
    }

    void Present(const notifications::DueNotification& n) {
        if (!EnsureBus()) return LogInstead(n, "no session bus");
        sd_bus_message* call = nullptr;
        sd_bus_message* reply = nullptr;
        sd_bus_error error = SD_BUS_ERROR_NULL;
        // Each step runs only if the one before succeeded, so r ends up holding the first failure
        // and one check covers the whole chain.
        int r = sd_bus_message_new_method_call(bus, &call, kService, kPath, kService, "Notify");
        if (r >= 0)
            r = sd_bus_message_append(call, "susss", "Tress Run", 0u, "", n.title.c_str(),
                                      n.text.c_str());
        // Actions come in pairs of key and label, so the count of 2 makes a single action.
        if (r >= 0) r = sd_bus_message_append(call, "as", 2, "default", "Open");
        if (r >= 0) r = sd_bus_message_append(call, "a{sv}", 0);
        // An expiry of -1 leaves the display time to the notification service.
        if (r >= 0) r = sd_bus_message_append(call, "i", -1);
        if (r >= 0) r = sd_bus_call(bus, call, kCallTimeoutUs, &error, &reply);
        std::uint32_t serverId = 0;
        if (r >= 0) r = sd_bus_message_read(reply, "u", &serverId);
        if (r < 0) {
            LogInstead(n,
                       error.message ? error.message : "the notification service did not answer");
        } else {
            byServerId[serverId] = {n.id, n.data};
            engine::Log::Info("Notification " + std::to_string(n.id) + " shown on the desktop");
        }
        // Reached on success and failure alike; these calls accept pointers that were never
        // filled.
        sd_bus_error_free(&error);
        sd_bus_message_unref(reply);
        sd_bus_message_unref(call);
    }

    // The search goes on after a match, because showing the same id twice leaves two server ids
    // for it. Entries are dropped whether or not the service answers.
    void Close(std::int32_t id) {
        if (!bus) return;
        for (auto it = byServerId.begin(); it != byServerId.end();) {
            if (it->second.first != id) {
                ++it;
                continue;
            }
            sd_bus_error error = SD_BUS_ERROR_NULL;
            sd_bus_call_method(bus, kService, kPath, kService, "CloseNotification", &error, nullptr,
                               "u", it->first);
            sd_bus_error_free(&error);
            it = byServerId.erase(it);
        }
    }

    // Handles one piece of pending work per call until sd-bus reports nothing left (0) or an error
    // (negative).
    void Pump() {
        if (!bus) return;
        while (sd_bus_process(bus, nullptr) > 0) {
        }
    }

    ~Worker() {
        if (bus) sd_bus_flush_close_unref(bus);
    }
#else
    void Present(const notifications::DueNotification& n) {
        LogInstead(n, "no D-Bus support");
    }
    void Close(std::int32_t) {}
    void Pump() {}
#endif

    void Run() {
        std::unique_lock lock(mutex);
        // The flag is checked before each request, so those still queued at shutdown are dropped.
        while (!stopping) {
            if (queue.empty()) {
                lock.unlock();
                Pump();
                lock.lock();
                // Bus signals do not trigger wake, so the wait ends after 200 ms to let Pump look
                // for them. The same limit bounds the delay of a request queued while Pump was
                // running.
                wake.wait_for(lock, std::chrono::microseconds(kIdleWaitUs));
                continue;
            }
            Request request = std::move(queue.front());
            queue.pop_front();
            // Bus calls can take seconds; holding the lock through them would stall Show and
            // Withdraw on the caller's thread.
            lock.unlock();
            if (request.show)
                Present(*request.show);
            else
                Close(request.id);
            lock.lock();
        }
    }
};

DesktopNotifications::DesktopNotifications(OpenHandler onOpen)
    : worker_(std::make_unique<Worker>()) {
    // Set before the thread starts, since the worker reads it without the lock.
    worker_->onOpen = std::move(onOpen);
    worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
    }
    worker_->wake.notify_one();
    worker_->thread.join();
}

void DesktopNotifications::Show(const notifications::DueNotification& n) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queue.push_back({n, n.id});
    }
    worker_->wake.notify_one();
}

void DesktopNotifications::Withdraw(std::int32_t id) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->queue.push_back({std::nullopt, id});
    }
    worker_->wake.notify_one();
}

}  // namespace platform::desktop
