/*
 * Each write goes to the direct handlers on the calling thread and, when a main-thread subscriber
 * exists, is queued once until DeliverMainThread runs. One mutex guards the subscriber list, the
 * queue and the id counter. Handlers are copied under that lock and called after it is released.
 */
#include "engine/Log.h"

#include <fmt/format.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Subscriber {
    int id;
    bool mainThread;
    LogHandler handler;
};

struct LogState {
    std::mutex mutex;
    std::vector<Subscriber> subscribers;
    // Holds one entry per message, however many main-thread subscribers there are, because
    // handlers are matched at delivery.
    std::vector<LogMessage> pending;  // for main-thread subscribers
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so logging already works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogType::Log, text); }
void Log::Warning(std::string_view text) { Write(LogType::Warning, text); }
void Log::Error(std::string_view text) { Write(LogType::Error, text); }

void Log::Write(LogType type, std::string_view text) {
    LogMessage msg{type, std::string(text), {}};
    std::vector<LogHandler> direct;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        bool anyMain = false;
        for (const Subscriber& sub : s.subscribers) {
            if (sub.mainThread)
                anyMain = true;
            else
                direct.push_back(sub.handler);
        }
        // With no main-thread subscriber nothing is kept, and one that joins later does not see
        // this message.
        if (anyMain) s.pending.push_back(msg);
    }
    // Outside the lock, so a handler may log or unsubscribe.
    for (const LogHandler& h : direct) h(msg);
}

int Log::Subscribe(LogHandler handler) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.subscribers.push_back({s.nextId, false, std::move(handler)});
    return s.nextId++;
}

int Log::SubscribeMainThread(LogHandler handler) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.subscribers.push_back({s.nextId, true, std::move(handler)});
    return s.nextId++;
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // An unknown id removes nothing. A Write or delivery that has already copied the handler still
    // calls it.
    std::erase_if(s.subscribers, [id](const Subscriber& sub) { return sub.id == id; });
}

void Log::DeliverMainThread() {
    std::vector<LogMessage> messages;
    std::vector<LogHandler> handlers;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.pending.empty()) return;
        // Taking the whole queue means that messages logged by the handlers below wait for the
        // next call instead of extending this one.
        messages.swap(s.pending);
        for (const Subscriber& sub : s.subscribers)
            if (sub.mainThread) handlers.push_back(sub.handler);
    }
    for (const LogMessage& m : messages)
        for (const LogHandler& h : handlers) h(m);
}

std::string FloatText(float v) { return fmt::format("{}", v); }

}  // namespace engine
