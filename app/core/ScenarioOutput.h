#pragma once
// The driver's standard output, one line each, in order:
//   log: / warn: / error: <text>   a debug-log line of that kind (log: left out when quiet)
//   ok: <line-no> <line>           an expectation that held
//   FAIL: <line-no> <line> -- got <found>
//   dump: <json>
//   pref: <key> <value>            a store write, after `trace-prefs`
// It subscribes to the debug log for as long as it lives, and keeps every log line for `expect
// log`. The log may be written from any thread, so printing and the history are locked.
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace app {

struct ScriptLine;

class ScenarioOutput {
  public:
    ScenarioOutput(std::ostream& out, bool quiet);
    ~ScenarioOutput();
    ScenarioOutput(const ScenarioOutput&) = delete;
    ScenarioOutput& operator=(const ScenarioOutput&) = delete;

    void Ok(const ScriptLine& line);
    void Fail(const ScriptLine& line, std::string_view got);
    void Dump(std::string_view json);
    // A "pref:" line, flushed at once: a watching process times it as it arrives.
    void Trace(std::string_view text);

    // True when some log line so far (of any kind) satisfies `match`.
    [[nodiscard]] bool AnyLogLine(const std::function<bool(const std::string&)>& match) const;
    [[nodiscard]] std::size_t LogLineCount() const;
    [[nodiscard]] std::string LastLogLine() const;

  private:
    void OnLog(const engine::LogMessage& message);
    void Print(std::string_view prefix, std::string_view text);

    std::ostream& out_;
    bool quiet_;
    mutable std::mutex mutex_;
    // Every log line so far, end to end in one text, and where each ends: room for a long run is
    // made up front, so that a line logged in a frame costs no allocation.
    std::string historyText_;
    std::vector<std::size_t> historyEnds_;
    [[nodiscard]] std::string_view HistoryLine(std::size_t i) const;
    int subscription_ = 0;
};

}  // namespace app
