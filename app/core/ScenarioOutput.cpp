/*
 * Turns log messages and script results into prefixed output lines and keeps the raw log text for
 * later lookups. Log messages arrive through OnLog, which stores them and then prints them; script
 * results go out through Print or Trace. One mutex guards both the stream and the history, so
 * lines from different threads do not mix.
 */
#include "app/core/ScenarioOutput.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/core/ScriptLine.h"

namespace app {
namespace {

// A log text may hold line breaks; the output keeps one line per message.
std::string OneLine(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // The text "a\r\nb" comes out as a, backslash, n, b: the carriage return is dropped.
        if (c == '\n')
            out += "\\n";
        else if (c != '\r')
            out += c;
    }
    return out;
}

const char* Prefix(engine::LogType type) {
    switch (type) {
        case engine::LogType::Warning:
            return "warn: ";
        case engine::LogType::Error:
            return "error: ";
        case engine::LogType::Log:
            break;
    }
    return "log: ";
}

}  // namespace

ScenarioOutput::ScenarioOutput(std::ostream& out, bool quiet) : out_(out), quiet_(quiet) {
    constexpr std::size_t kLinesAhead = 8192, kTextAhead = 256 * 1024;
    historyEnds_.reserve(kLinesAhead);
    historyText_.reserve(kTextAhead);
    // Subscribing comes last, because OnLog may run on another thread from here on and uses the
    // buffers reserved above.
    subscription_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { OnLog(m); });
}

ScenarioOutput::~ScenarioOutput() {
    // The callback holds `this`, so it is removed before the members go.
    engine::Log::Unsubscribe(subscription_);
    out_.flush();
}

void ScenarioOutput::OnLog(const engine::LogMessage& message) {
    std::lock_guard lock(mutex_);
    // Stored unescaped and before the quiet check, so a message left out of the output can still
    // be matched.
    historyText_ += message.text;
    historyEnds_.push_back(historyText_.size());
    if (quiet_ && message.type == engine::LogType::Log) return;
    out_ << Prefix(message.type) << OneLine(message.text) << '\n';
}

void ScenarioOutput::Print(std::string_view prefix, std::string_view text) {
    std::lock_guard lock(mutex_);
    out_ << prefix << text << '\n';
}

void ScenarioOutput::Ok(const ScriptLine& line) {
    Print("ok: ", fmt::format("{} {}", line.number, line.text));
}

void ScenarioOutput::Fail(const ScriptLine& line, std::string_view got) {
    Print("FAIL: ", fmt::format("{} {} -- got {}", line.number, line.text, OneLine(got)));
}

void ScenarioOutput::Dump(std::string_view json) {
    Print("dump: ", json);
}

void ScenarioOutput::Trace(std::string_view text) {
    std::lock_guard lock(mutex_);
    out_ << "pref: " << text << std::endl;
}

std::string_view ScenarioOutput::HistoryLine(std::size_t i) const {
    const std::size_t from = i == 0 ? 0 : historyEnds_[i - 1];
    return std::string_view(historyText_).substr(from, historyEnds_[i] - from);
}

bool ScenarioOutput::AnyLogLine(const std::function<bool(const std::string&)>& match) const {
    std::lock_guard lock(mutex_);
    // `match` runs under a lock that is not recursive, so it must not call back into this object.
    for (std::size_t i = 0; i < historyEnds_.size(); ++i)
        if (match(std::string(HistoryLine(i)))) return true;
    return false;
}

std::size_t ScenarioOutput::LogLineCount() const {
    std::lock_guard lock(mutex_);
    return historyEnds_.size();
}

std::string ScenarioOutput::LastLogLine() const {
    std::lock_guard lock(mutex_);
    return historyEnds_.empty() ? std::string() : std::string(HistoryLine(historyEnds_.size() - 1));
}

}  // namespace app
