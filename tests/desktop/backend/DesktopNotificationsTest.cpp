// Desktop notifications against a real session bus: a private dbus-daemon and a small stand-in
// for the desktop's notification service on it. A due reminder arrives as a Notify call, its
// "Open" action comes back with the reminder's data, and with no bus at all it is logged instead.
#include <gtest/gtest.h>

#if __has_include(<systemd/sd-bus.h>)
#include <systemd/sd-bus.h>
#include <unistd.h>

#include <signal.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "platform/desktop/DesktopNotifications.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

using namespace std::chrono_literals;

// Polls every 10 ms on the calling thread, so a condition that reads data shared with another
// thread must do its own locking. The steady clock keeps the limit independent of changes to the
// system time.
template <class Pred>
bool WaitFor(Pred done, std::chrono::milliseconds limit = 5000ms) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// A session bus of its own, ended with the test.
class PrivateBus {
  public:
    // The daemon prints its address and then its process id, one per line, so the two reads must
    // keep this order. Since it forks into the background, pclose does not wait for the bus to
    // end. If the program is missing, the shell prints nothing here and the address stays empty,
    // which the test takes as a reason to skip.
    PrivateBus() {
        FILE* out = popen("dbus-daemon --session --fork --print-address=1 --print-pid=1", "r");
        if (!out) return;
        char line[512] = {};
        if (std::fgets(line, sizeof line, out)) address_ = line;
        if (std::fgets(line, sizeof line, out)) pid_ = std::atoi(line);
        pclose(out);
        while (!address_.empty() && (address_.back() == '\n')) address_.pop_back();
    }
    ~PrivateBus() {
        // An id of 0 would signal the test's whole process group.
        if (pid_ > 0) kill(pid_, SIGTERM);
    }
    [[nodiscard]] const std::string& Address() const { return address_; }

  private:
    std::string address_;
    int pid_ = 0;
};

// The desktop's notification service, as far as the game uses it.
class NotificationDaemon {
  public:
    static constexpr std::uint32_t kServerId = 42;

    // Returns once the thread owns the service name or has given up, so Ready is settled by then.
    // The thread starts in the body, after every member it uses has been constructed.
    explicit NotificationDaemon(const std::string& address) {
        thread_ = std::thread([this, address] { Run(address); });
        ready_ = WaitFor([this] { return registered_.load() || failed_.load(); });
    }
    ~NotificationDaemon() {
        // The loop sees the flag after a wait of at most 20 ms; the thread must be joined before
        // the members it uses go away.
        stop_ = true;
        thread_.join();
    }
    [[nodiscard]] bool Ready() const { return ready_ && registered_; }
    [[nodiscard]] std::string Summary() {
        std::lock_guard lock(mutex_);
        return summary_;
    }
    // Only leaves a flag: the bus connection belongs to the thread in Run, and sd-bus connections
    // must not be shared between threads.
    void PressOpen() { press_ = true; }

  private:
    static int Notify(sd_bus_message* m, void* self, sd_bus_error*) {
        auto& d = *static_cast<NotificationDaemon*>(self);
        const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        std::uint32_t replaces = 0;
        // Reads the first five arguments and leaves actions, hints and timeout unread. The strings
        // point into the message, so the summary is copied before the handler returns.
        if (sd_bus_message_read(m, "susss", &app, &replaces, &icon, &summary, &body) < 0) return -1;
        {
            std::lock_guard lock(d.mutex_);
            d.summary_ = summary;
        }
        return sd_bus_reply_method_return(m, "u", kServerId);
    }
    static int Close(sd_bus_message* m, void*, sd_bus_error*) {
        return sd_bus_reply_method_return(m, "");
    }

    void Run(const std::string& address) {
        // Static because sd-bus keeps a pointer to the table instead of copying it.
        static const sd_bus_vtable vtable[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", Notify, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_METHOD("CloseNotification", "u", "", Close, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END};
        sd_bus* bus = nullptr;
        // The address and the client mode have to be set before the start. The object is added
        // before the name is requested, so whoever finds the name can already call Notify. The
        // first failure skips the rest.
        if (sd_bus_new(&bus) < 0 || sd_bus_set_address(bus, address.c_str()) < 0 ||
            sd_bus_set_bus_client(bus, 1) < 0 || sd_bus_start(bus) < 0 ||
            sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", vtable, this) < 0 ||
            sd_bus_request_name(bus, "org.freedesktop.Notifications", 0) < 0) {
            failed_ = true;
            if (bus) sd_bus_flush_close_unref(bus);
            return;
        }
        registered_ = true;
        while (!stop_) {
            // exchange clears the flag as it reads it, so one press sends one signal.
            if (press_.exchange(false))
                sd_bus_emit_signal(bus, "/org/freedesktop/Notifications",
                                   "org.freedesktop.Notifications", "ActionInvoked", "us",
                                   kServerId, "default");
            // Handles everything already queued; zero or an error ends the loop.
            while (sd_bus_process(bus, nullptr) > 0) {
            }
            // In microseconds: 20 ms at most, so a press or a stop is noticed soon even on a
            // silent bus.
            sd_bus_wait(bus, 20'000);
        }
        sd_bus_flush_close_unref(bus);
    }

    std::thread thread_;
    std::atomic<bool> registered_{false}, failed_{false}, stop_{false}, press_{false};
    // Only the test's thread touches this one, so it needs no atomic.
    bool ready_ = false;
    std::mutex mutex_;
    std::string summary_;
};

TEST(DesktopNotifications, ReminderGoesToTheDesktopAndItsOpenActionBringsItsData) {
    PrivateBus bus;
    if (bus.Address().empty()) GTEST_SKIP() << "no dbus-daemon here";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    // Declared after the bus, so its thread is joined before the bus is ended.
    NotificationDaemon daemon(bus.Address());
    ASSERT_TRUE(daemon.Ready());

    std::mutex mutex;
    std::string opened;
    {
        platform::desktop::DesktopNotifications desktop([&](const std::string& data) {
            std::lock_guard lock(mutex);
            opened = data;
        });
        desktop.Show({2, "Tress Run", "You have earned 800 Coins", "GiveCoin_800"});
        // Notify's reply with id 42 is queued before the loop looks at the press again, so the
        // sender hears the id before the signal that names it.
        ASSERT_TRUE(WaitFor([&] { return daemon.Summary() == "Tress Run"; }));
        daemon.PressOpen();
        EXPECT_TRUE(WaitFor([&] {
            std::lock_guard lock(mutex);
            // The signal carries only 42 and "default", so the data must have been found again
            // from the server's id, not from reminder number 2.
            return opened == "GiveCoin_800";
        }));
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

TEST(DesktopNotifications, WithoutASessionBusTheReminderIsLogged) {
    engine::test::LogCapture log;
    // Points at a socket that does not exist; with the variable merely unset, sd-bus can fall back
    // to the user's own bus.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    {
        platform::desktop::DesktopNotifications desktop([](const std::string&) {});
        desktop.Show({4, "Tress Run", "You have earned 3200 Coins", "GiveCoin_3200"});
        // Polled, so the line may also be logged after Show has returned.
        EXPECT_TRUE(WaitFor([&] {
            for (const std::string& line : log.Texts(engine::LogType::Log))
                if (line.starts_with("Notification 4 shown: Tress Run")) return true;
            return false;
        }));
    }
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

}  // namespace
#endif
