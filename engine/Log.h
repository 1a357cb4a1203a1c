#pragma once
// The debug log. Anything may write to it from any thread. Two kinds of subscribers: direct ones are
// called on the writing thread (they must be thread-safe), main-thread ones get the messages queued
// and handed over at the start of the next frame.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType : std::uint8_t { Log, Warning, Error };

struct LogMessage {
    LogType type = LogType::Log;
    std::string text;
    std::string stackTrace;  // empty: the engine keeps no stack traces
};

using LogHandler = std::function<void(const LogMessage&)>;

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogType type, std::string_view text);

    // Called on the thread that writes; returns an id for Unsubscribe.
    static int Subscribe(LogHandler handler);
    // Queued; delivered by DeliverMainThread(), which the frame loop calls.
    static int SubscribeMainThread(LogHandler handler);
    static void Unsubscribe(int id);

    static void DeliverMainThread();
};

// Shortest text that reads back to the same float, the way log texts show numbers (0.5, 0.016666668).
[[nodiscard]] std::string FloatText(float v);
[[nodiscard]] inline const char* BoolText(bool v) { return v ? "True" : "False"; }

}  // namespace engine
