// Crash trials: the game is killed with SIGKILL at a random moment while it plays and writes its
// store, then launched again on the same data folder, and the store file is checked:
//   - PRAGMA integrity_check says "ok" on what the kill left (opened as a launch opens it), and
//     the game then starts on it without a store warning;
//   - every stored value is one the game could have written (the value before the trial, or one
//     the game handed to the store during it);
//   - nothing handed to the store more than a second before the kill is missing (the key holds
//     that value or a later one);
//   - the notification schedule's own file is sound, holds only rows the game could have written,
//     and still holds the reminders if they were scheduled more than a second before the kill.
// What the game handed to the store, and when, comes from its `trace-prefs` lines, timed as they
// arrive (never earlier than they were written, so the one-second rule errs on the safe side).
//
//   tr_crash_trials --binary TRESSRUN --trials N [--work DIR] [--seed S]
//                   [--min-delay SECONDS] [--max-delay SECONDS]   (of the kill; 0.05 and 3)
//
// Prints one line per failed trial and a summary; exits 0 when every trial passed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The real flow, over and over: the launch schedules the reminders a second in, then a level is
// played to its result, the coins collected, the next level started, the sound and music switches
// changed in between.
std::string FlowScript() {
    std::string script = "trace-prefs\nseconds 1.2\nautopilot rich\nscene Game\n";
    for (int i = 0; i < 200; ++i) {
        script +=
            "seconds 90\n"
            "tap OnCollectButtonClick\n"
            "pref set isSoundFx int " +
            std::to_string(i % 2) +
            "\n"
            "tap NextButton\n"
            "frames 2\n"
            "pref set isMusicFx int " +
            std::to_string((i / 2) % 2) + "\n";
    }
    return script;
}

struct Write {
    std::string key;    // "*" for every key deleted
    std::string value;  // "int 5", "float 0.5", "string \"x\"", "absent"
    Clock::time_point seen;
};

using Rows = std::map<std::string, std::string>;  // key -> value as the trace writes it

struct Options {
    std::string binary;
    int trials = 10;
    fs::path work;
    std::uint64_t seed = 13;
    double minDelay = 0.05;
    double maxDelay = 3.0;
};

struct Launch {
    pid_t pid = -1;
    int out = -1;  // the child's stdout
};

Launch Spawn(const std::vector<std::string>& args, const fs::path& errFile) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<std::string> store = args;
    std::vector<char*> argv;
    for (auto& a : store) argv.push_back(a.data());
    argv.push_back(nullptr);
    Launch launch;
    if (posix_spawn(&launch.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        launch.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    launch.out = fds[0];
    return launch;
}

constexpr std::string_view kScheduleLog = "log: Notification schedule ";
const std::string kScheduleKey = "#schedule";  // no store key starts with '#'

// Splits what arrived into lines; the trace lines become writes seen at `now`.
class LineReader {
  public:
    void Feed(const char* data, std::size_t size, Clock::time_point now, std::vector<Write>& out) {
        buffer_.append(data, size);
        for (std::size_t end; (end = buffer_.find('\n')) != std::string::npos;) {
            const std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            // A reminder handed to the notification schedule, which keeps its own file.
            if (line.starts_with(kScheduleLog)) {
                out.push_back({kScheduleKey, line.substr(kScheduleLog.size()), now});
                continue;
            }
            if (!line.starts_with("pref: ")) continue;
            const std::size_t space = line.find(' ', 6);
            if (space == std::string::npos) continue;
            out.push_back({line.substr(6, space - 6), line.substr(space + 1), now});
        }
    }

  private:
    std::string buffer_;
};

// Reads the child's output until `deadline` (or until it ends); true when it ended by itself.
bool ReadUntil(int fd, Clock::time_point deadline, LineReader& reader, std::vector<Write>& writes) {
    char buffer[8192];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready <= 0) continue;
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return true;
        reader.Feed(buffer, static_cast<std::size_t>(n), Clock::now(), writes);
    }
}

void Drain(int fd, LineReader& reader, std::vector<Write>& writes, Clock::time_point when) {
    char buffer[8192];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        reader.Feed(buffer, static_cast<std::size_t>(n), when, writes);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text == nullptr
               ? std::string()
               : std::string(text,
                             static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// The value of one row written as the trace writes it.
std::string Formatted(sqlite3_stmt* row) {
    switch (sqlite3_column_int(row, 1)) {
        case 0:
            return "int " + std::to_string(sqlite3_column_int64(row, 2));
        case 1:
            return "float " +
                   engine::FloatText(sqlite3_column_type(row, 2) == SQLITE_NULL
                                         ? NAN
                                         : static_cast<float>(sqlite3_column_double(row, 2)));
        case 2:
            return "string " + nlohmann::json(Text(row, 2)).dump();
        default:
            return "unknown type " + Text(row, 1);
    }
}

// Checks the file and reads its rows; an error text when the file is not sound.
std::optional<std::string> ReadStore(const fs::path& file, Rows& rows) {
    rows.clear();
    if (!fs::exists(file)) return std::nullopt;
    sqlite3* db = nullptr;
    std::optional<std::string> problem;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problem = std::string("cannot open: ") + sqlite3_errmsg(db);
    }
    sqlite3_stmt* statement = nullptr;
    if (!problem &&
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        if (sqlite3_step(statement) != SQLITE_ROW || Text(statement, 0) != "ok")
            problem = "integrity_check: " + Text(statement, 0) + " " + sqlite3_errmsg(db);
    } else if (!problem) {
        problem = std::string("integrity_check: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    if (!problem && sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &statement,
                                       nullptr) == SQLITE_OK) {
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW)
            rows[Text(statement, 0)] = Formatted(statement);
        if (code != SQLITE_DONE) problem = std::string("reading: ") + sqlite3_errmsg(db);
    } else if (!problem) {
        problem = std::string("reading: ") + sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return problem;
}

std::optional<std::string> ValueOf(const Rows& rows, const std::string& key) {
    const auto it = rows.find(key);
    if (it == rows.end()) return std::nullopt;
    return it->second;
}

// The value rules for one trial; every problem found, one per line.
std::string CheckValues(const Rows& before, const Rows& after, const std::vector<Write>& writes,
                        Clock::time_point kill) {
    std::string problems;
    std::map<std::string, std::vector<const Write*>> byKey;
    std::vector<const Write*> clears;
    for (const Write& w : writes) {
        if (w.key == kScheduleKey) continue;
        (w.key == "*" ? clears : byKey[w.key]).push_back(&w);
    }
    std::vector<std::string> keys;
    for (const auto& [k, v] : before) keys.push_back(k);
    for (const auto& [k, v] : after) keys.push_back(k);
    for (const auto& [k, v] : byKey) keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    for (const std::string& key : keys) {
        const std::string found = ValueOf(after, key).value_or("absent");
        const auto& history = byKey[key];
        // Could the game have left this value?
        bool possible = found == ValueOf(before, key).value_or("absent") ||
                        (found == "absent" && !clears.empty());
        for (const Write* w : history) possible = possible || w->value == found;
        if (!possible)
            problems += "  " + key + " holds " + found + ", which the game never wrote\n";

        // Was a write older than a second lost?
        const Write* settled = nullptr;
        for (const Write* w : history)
            if (w->seen + std::chrono::seconds(1) < kill) settled = w;
        if (settled == nullptr) continue;
        bool kept = found == settled->value;
        for (const Write* w : history)
            if (w->seen >= settled->seen) kept = kept || w->value == found;
        for (const Write* c : clears)
            if (c->seen >= settled->seen) kept = kept || found == "absent";
        if (!kept)
            problems +=
                "  " + key + " lost " + settled->value + " (written " +
                std::to_string(std::chrono::duration<double>(kill - settled->seen).count()) +
                " s before the kill); holds " + found + "\n";
    }
    return problems;
}

// The notification schedule's file: sound, every row a reminder the game could have written, and
// a schedule made more than a second before the kill still there.
std::string CheckSchedule(const fs::path& file, const std::vector<Write>& writes,
                          Clock::time_point kill) {
    bool settled = false;
    for (const Write& w : writes)
        settled = settled || (w.key == kScheduleKey && w.seen + std::chrono::seconds(1) < kill);
    if (!fs::exists(file)) return settled ? "  the notification schedule's file is gone\n" : "";
    sqlite3* db = nullptr;
    std::string problems;
    const auto first = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        std::string answer = "error";
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            answer = Text(statement, 0);
        sqlite3_finalize(statement);
        return answer;
    };
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        problems =
            std::string("  cannot open the notification schedule: ") + sqlite3_errmsg(db) + "\n";
    } else if (const std::string check = first("PRAGMA integrity_check"); check != "ok") {
        problems = "  the notification schedule: integrity_check " + check + "\n";
    } else {
        const std::string odd = first(
            "SELECT count(*) FROM notifications WHERE title = '' OR body = '' OR fire_at <= 0 "
            "OR shown NOT IN (0, 1)");
        if (odd != "0") problems += "  " + odd + " notification rows the game never wrote\n";
        if (settled && first("SELECT count(*) FROM notifications WHERE shown = 0") == "0")
            problems += "  the reminders scheduled more than 1 s before the kill are missing\n";
    }
    sqlite3_close_v2(db);
    return problems;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--binary")
            o.binary = value;
        else if (name == "--trials")
            o.trials = std::stoi(value);
        else if (name == "--work")
            o.work = value;
        else if (name == "--seed")
            o.seed = std::stoull(value);
        else if (name == "--max-delay")
            o.maxDelay = std::stod(value);
        else if (name == "--min-delay")
            o.minDelay = std::stod(value);
        else {
            std::cerr << "tr_crash_trials: unknown option " << name << "\n";
            std::exit(2);
        }
    }
    if (o.binary.empty()) {
        std::cerr << "usage: tr_crash_trials --binary TRESSRUN --trials N [--work DIR] [--seed S] "
                     "[--min-delay SECONDS] [--max-delay SECONDS]\n";
        std::exit(2);
    }
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    Options o = Parse(argc, argv);
    bool ownWork = false;
    if (o.work.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tr-crash-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return 2;
        o.work = pattern;
        ownWork = true;
    }
    const fs::path data = o.work / "device";
    const fs::path flow = o.work / "flow.scenario", check = o.work / "check.scenario";
    const fs::path err = o.work / "stderr";
    fs::create_directories(data);
    std::ofstream(flow) << FlowScript();
    std::ofstream(check) << "frames 2\n";
    const fs::path file = data / "prefs.sqlite";

    std::mt19937_64 random(o.seed);
    std::uniform_real_distribution<double> delay(o.minDelay, std::max(o.minDelay, o.maxDelay));
    int run = 0, failures = 0, endedEarly = 0;
    std::size_t writesSeen = 0, writesSettled = 0;  // settled: more than a second before the kill
    Rows before;                                    // what a folder kept from an earlier run holds
    if (const auto bad = ReadStore(file, before)) {
        std::cerr << "tr_crash_trials: the store in " << data << " is not sound: " << *bad << "\n";
        return 2;
    }
    for (int trial = 1; trial <= o.trials; ++trial) {
        ++run;
        // Not quiet: the log says when reminders are handed to the notification schedule.
        const Launch game = Spawn({o.binary, "--headless", "--data-dir", data.string(), "--seed",
                                   std::to_string(trial), "--script", flow.string()},
                                  err);
        if (game.pid < 0) {
            std::cerr << "tr_crash_trials: cannot start " << o.binary << "\n";
            return 2;
        }
        const auto start = Clock::now();
        LineReader reader;
        std::vector<Write> writes;
        const bool ended = ReadUntil(game.out,
                                     start + std::chrono::duration_cast<Clock::duration>(
                                                 std::chrono::duration<double>(delay(random))),
                                     reader, writes);
        const auto kill = Clock::now();
        ::kill(game.pid, SIGKILL);
        int status = 0;
        waitpid(game.pid, &status, 0);
        Drain(game.out, reader, writes, Clock::now());
        close(game.out);
        if (ended) ++endedEarly;
        writesSeen += writes.size();
        for (const Write& w : writes)
            if (w.seen + std::chrono::seconds(1) < kill) ++writesSettled;

        // What the kill left, opened as the next launch opens it (replaying the log).
        std::string problems;
        Rows left;
        if (const auto bad = ReadStore(file, left)) problems += "  " + *bad + "\n";
        problems += CheckValues(before, left, writes, kill);
        problems += CheckSchedule(data / "notifications.db", writes, kill);

        // The next launch, as a player would start the game again: it must start cleanly.
        const Launch relaunch = Spawn({o.binary, "--headless", "--quiet", "--data-dir",
                                       data.string(), "--script", check.string()},
                                      err);
        std::string relaunchOut;
        char buffer[4096];
        for (ssize_t n; (n = read(relaunch.out, buffer, sizeof buffer)) > 0;)
            relaunchOut.append(buffer, static_cast<std::size_t>(n));
        close(relaunch.out);
        int relaunchStatus = 0;
        waitpid(relaunch.pid, &relaunchStatus, 0);
        if (!WIFEXITED(relaunchStatus) || WEXITSTATUS(relaunchStatus) != 0)
            problems += "  the relaunch failed: " + ReadAll(err) + "\n";
        if (relaunchOut.find("warn: Preferences") != std::string::npos)
            problems += "  the relaunch warned: " + relaunchOut + "\n";
        // The relaunch writes too (its launch count): the next trial starts from what it left.
        Rows after;
        if (const auto bad = ReadStore(file, after))
            problems += "  after the relaunch: " + *bad + "\n";
        if (!problems.empty()) {
            ++failures;
            std::cout << "trial " << trial << " FAILED (killed after "
                      << std::chrono::duration<double>(kill - start).count() << " s):\n"
                      << problems;
            if (failures >= 5) break;
        }
        before = std::move(after);
    }
    // Counts what actually ran: after five failures the rest are not tried.
    std::cout << "crash trials: " << run << " run";
    if (run < o.trials)
        std::cout << " (of " << o.trials << "; stopped after " << failures << " failures)";
    std::cout << ", " << failures << " failed, " << writesSeen << " writes traced ("
              << writesSettled << " more than 1 s before their kill), " << endedEarly
              << " ended before the kill, " << before.size() << " keys stored at the end\n";
    if (ownWork) fs::remove_all(o.work);
    return failures == 0 ? 0 : 1;
}
