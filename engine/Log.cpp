#include "engine/Log.h"

#include <fmt/format.h>

#include <array>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Subscriber {
    int id;
    bool mainThread;
    LogHandler handler;
};
using Subscribers = std::vector<Subscriber>;

// A line that nobody shows allocates nothing, and neither does a line shown once the log has been
// running a while: the subscribers are read through a shared list that only a subscribe or an
// unsubscribe replaces, and the texts queued for the main thread go into messages whose storage
// is kept from one frame to the next.
struct LogState {
    std::mutex mutex;
    std::shared_ptr<const Subscribers> subscribers = std::make_shared<const Subscribers>();
    bool anyMainThread = false;
    // queued for the main-thread subscribers: the first `pendingCount` of `pending`
    std::vector<LogMessage> pending;
    std::size_t pendingCount = 0;
    std::vector<LogMessage> delivering;  // handed over, storage kept
    int nextId = 1;
};

LogState& State() {
    // Built on first use, so logging already works while other static objects are being
    // constructed.
    static LogState state;
    return state;
}

// Fills the next queued message, reusing the storage an earlier one left.
void Queue(LogState& s, LogType type, std::string_view text) {
    if (s.pendingCount == s.pending.size()) s.pending.emplace_back();
    LogMessage& m = s.pending[s.pendingCount++];
    m.type = type;
    m.text.assign(text);
    m.stackTrace.clear();
}

// The message a direct subscriber is handed, kept per thread and per depth of logging from inside
// a handler, so that its text storage is reused.
class DirectMessage {
  public:
    DirectMessage(LogType type, std::string_view text) {
        if (t_depth < kKept) {
            message_ = &t_kept[t_depth];
        } else {
            own_ = std::make_unique<LogMessage>();
            message_ = own_.get();
        }
        ++t_depth;
        message_->type = type;
        message_->text.assign(text);
    }
    ~DirectMessage() { --t_depth; }
    DirectMessage(const DirectMessage&) = delete;
    DirectMessage& operator=(const DirectMessage&) = delete;
    [[nodiscard]] const LogMessage& Get() const { return *message_; }

  private:
    static constexpr int kKept = 4;
    static thread_local std::array<LogMessage, kKept> t_kept;
    static thread_local int t_depth;
    LogMessage* message_ = nullptr;
    std::unique_ptr<LogMessage> own_;
};
thread_local std::array<LogMessage, DirectMessage::kKept> DirectMessage::t_kept;
thread_local int DirectMessage::t_depth = 0;

void Replace(LogState& s, Subscribers subscribers) {
    s.anyMainThread = false;
    for (const Subscriber& sub : subscribers) s.anyMainThread = s.anyMainThread || sub.mainThread;
    s.subscribers = std::make_shared<const Subscribers>(std::move(subscribers));
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogType::Log, text);
}
void Log::Warning(std::string_view text) {
    Write(LogType::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogType::Error, text);
}

void Log::Write(LogType type, std::string_view text) {
    std::shared_ptr<const Subscribers> subscribers;
    {
        LogState& s = State();
        std::lock_guard lock(s.mutex);
        if (s.anyMainThread) Queue(s, type, text);
        subscribers = s.subscribers;
    }
    // Outside the lock, so a handler may log or unsubscribe; the list read stays whole meanwhile.
    bool anyDirect = false;
    for (const Subscriber& sub : *subscribers) anyDirect = anyDirect || !sub.mainThread;
    if (!anyDirect) return;
    const DirectMessage message(type, text);
    for (const Subscriber& sub : *subscribers)
        if (!sub.mainThread) sub.handler(message.Get());
}

int Log::Subscribe(LogHandler handler) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    Subscribers next = *s.subscribers;
    next.push_back({s.nextId, false, std::move(handler)});
    Replace(s, std::move(next));
    return s.nextId++;
}

int Log::SubscribeMainThread(LogHandler handler) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    Subscribers next = *s.subscribers;
    next.push_back({s.nextId, true, std::move(handler)});
    Replace(s, std::move(next));
    return s.nextId++;
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    Subscribers next = *s.subscribers;
    std::erase_if(next, [id](const Subscriber& sub) { return sub.id == id; });
    Replace(s, std::move(next));
}

void Log::DeliverMainThread() {
    LogState& s = State();
    std::shared_ptr<const Subscribers> subscribers;
    std::size_t count = 0;
    {
        std::lock_guard lock(s.mutex);
        if (s.pendingCount == 0) return;
        // Only the main thread delivers, so `delivering` is touched by nobody else meanwhile.
        s.delivering.swap(s.pending);
        count = std::exchange(s.pendingCount, 0);
        subscribers = s.subscribers;
    }
    for (std::size_t i = 0; i < count; ++i)
        for (const Subscriber& sub : *subscribers)
            if (sub.mainThread) sub.handler(s.delivering[i]);
}

std::string FloatText(float v) {
    return fmt::format("{}", v);
}

}  // namespace engine
