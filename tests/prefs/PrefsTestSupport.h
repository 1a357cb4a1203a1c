#pragma once
// Helpers for the preference store tests: scratch folders, captured log lines, raw file access and
// running a check in a child process (for crashes, resource limits and other users).
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "platform/sqlite/SqlitePreferenceStore.h"

namespace prefs_test {

namespace fs = std::filesystem;

class TempDir {
  public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern =
            std::string(base != nullptr && base[0] != '\0' ? base : "/tmp") + "/tr-prefs-XXXXXX";
        root_ = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~TempDir() {
        std::error_code ec;
        // Folders a test made read-only must be writable again before they can be emptied.
        for (auto it = fs::recursive_directory_iterator(root_, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        }
        fs::remove_all(root_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const fs::path& Root() const { return root_; }

  private:
    fs::path root_;
};

// Collects the store's messages; the writer thread sends some of them.
class LogCapture {
  public:
    [[nodiscard]] platform::SqlitePreferenceStore::LogSink Sink() {
        return [this](bool isWarning, const std::string& text) {
            const std::lock_guard lock(mutex_);
            (isWarning ? warnings_ : others_).push_back(text);
        };
    }
    [[nodiscard]] std::vector<std::string> Warnings() const {
        const std::lock_guard lock(mutex_);
        return warnings_;
    }
    [[nodiscard]] std::vector<std::string> Others() const {
        const std::lock_guard lock(mutex_);
        return others_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> warnings_;
    std::vector<std::string> others_;
};

[[nodiscard]] inline std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs one SQL statement on the file with a connection of its own; the first column of the first
// row, or the error text.
[[nodiscard]] inline std::string QueryFile(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
            const int code = sqlite3_step(statement);
            if (code == SQLITE_ROW) {
                const auto* text = sqlite3_column_text(statement, 0);
                answer = text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
            } else if (code != SQLITE_DONE) {
                answer = sqlite3_errmsg(db);
            }
        } else {
            answer = sqlite3_errmsg(db);
        }
        sqlite3_finalize(statement);
    } else {
        answer = sqlite3_errmsg(db);
    }
    sqlite3_close_v2(db);
    return answer;
}

// A forked child running a check; FinishChild waits for it and hands back what the check returned
// (by convention empty for a pass, a reason otherwise, "SKIP: …" when the child could not set up
// what the test needs). The child leaves with _exit, so no destructor of the parent's objects runs
// twice.
struct Child {
    pid_t pid = -1;
    int reportFd = -1;
    std::string failure;  // why the child could not be started
};

[[nodiscard]] inline Child StartChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {-1, -1, "pipe failed"};
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return {-1, -1, "fork failed"};
    }
    if (pid == 0) {
        close(fds[0]);
        const std::string report = body();
        const ssize_t written = write(fds[1], report.data(), report.size());
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    close(fds[1]);
    return {pid, fds[0], {}};
}

[[nodiscard]] inline std::string FinishChild(const Child& child) {
    if (child.pid < 0) return child.failure;
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = read(child.reportFd, buffer, sizeof buffer)) > 0;)
        report.append(buffer, n);
    close(child.reportFd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "child ended abnormally (status " + std::to_string(status) + "): " + report;
    }
    return report;
}

[[nodiscard]] inline std::string RunInChild(const std::function<std::string()>& body) {
    return FinishChild(StartChild(body));
}

}  // namespace prefs_test
