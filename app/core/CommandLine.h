#pragma once
// The tressrun command line.
//
//   tressrun --headless --script FILE [--data-dir DIR] [--config FILE] [--seed N] [--quiet]
//            [--frames N] [--open-notification DATA] [--show-log]
//   tressrun [--script FILE] [--window WxH] [--frames N] [--screenshot OUT.png] [--show-log] ...
//   tressrun [--record FILE] [--record-minutes M] ...              play, recording the session
//   tressrun --headless --replay FILE [--script FILE] [--quiet]     replay it without a window
//   tressrun --replay FILE [--speed N]                              replay it in the window
//   tressrun --help | --version
//
// Options take their value as the next word or after "=" (--seed=7).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct WindowSize {
    int width = 0;
    int height = 0;
};

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool quiet = false;                               // leave out log: lines
    bool showLog = false;                             // the on-screen log is shown at launch
    std::optional<std::filesystem::path> script;      // the scenario to run
    std::optional<std::filesystem::path> dataDir;     // where the preference store lives
    std::optional<std::filesystem::path> config;      // configuration values (JSON)
    std::uint64_t seed = 1;                           // of the shared random generator
    std::optional<std::int64_t> frames;               // frames to run after the script, then quit
    std::optional<WindowSize> window;                 // the desktop window's size
    std::optional<std::filesystem::path> screenshot;  // the desktop build saves the last frame
    std::optional<std::string> openNotification;      // opened from a notification with this data
    // session recordings
    std::optional<std::filesystem::path> record;  // the session is written here at exit
    std::optional<double> recordMinutes;          // the recording's bound in game minutes
    std::optional<std::filesystem::path> replay;  // a recorded session to play again
    double speed = 1;                             // of a replay in the window
};

struct ParsedCommandLine {
    std::optional<Options> options;  // nothing when `error` says what is wrong
    std::string error;
};

// `args` without the program name.
[[nodiscard]] ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);

// The --help text, the script verbs of this build included.
[[nodiscard]] std::string UsageText();

}  // namespace app
