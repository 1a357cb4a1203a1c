#pragma once
// Helpers for the driver's tests: running the tressrun binary as a separate process with a script,
// and running a script in this process against a launched session whose engine a test can inspect.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/core/AppSession.h"
#include "app/core/ScenarioScript.h"
#include "platform/headless/TempDirectory.h"

extern char** environ;

namespace driver_test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteAll(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

// What a shell command writes on its standard output (add 2>&1 for the errors too).
inline std::string ShellOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
    return out;
}

struct ProcessResult {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs tressrun with `args`; extra environment entries ("TMPDIR=/x") come before the inherited
// ones.
inline ProcessResult RunTressrun(const std::vector<std::string>& args,
                                 const std::vector<std::string>& extraEnv = {}) {
    platform::TempDirectory scratch;
    const std::string outFile = (scratch.Path() / "out").string();
    const std::string errFile = (scratch.Path() / "err").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);

    std::vector<std::string> argStore{TR_BINARY};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore = extraEnv;
    for (char** e = environ; *e != nullptr; ++e) envStore.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);

    ProcessResult result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TR_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return result;
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
    return result;
}

// A script file in a scratch folder, run headless with `extraArgs`.
class ScriptProcess {
  public:
    ProcessResult Run(const std::string& script, std::vector<std::string> extraArgs = {},
                      const std::vector<std::string>& extraEnv = {}) {
        const fs::path file = dir_.Path() / "test.scenario";
        WriteAll(file, script);
        std::vector<std::string> args{"--headless", "--script", file.string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return RunTressrun(args, extraEnv);
    }
    [[nodiscard]] const fs::path& Dir() const { return dir_.Path(); }

  private:
    platform::TempDirectory dir_;
};

// A launched session in this process: the first scene has had its first frame.
class Session {
  public:
    explicit Session(app::Options options = {}) {
        options.headless = true;
        // Offline at once, whatever this machine's name server does with the public probe page.
        if (!options.config)
            options.config = fs::path(TR_SOURCE_DIR) / "tests/config/no-network.json";
        session_ = std::make_unique<app::AppSession>(options, out_);
        session_->Launch(app::ScenarioScript::Parse(""));
    }

    // Runs `text` as script lines; returns the failures so far.
    int Run(const std::string& text) {
        scripts_.push_back(app::ScenarioScript::Parse(text));
        scripts_.back().Run(session_->Context());
        return session_->Context().Failures();
    }

    [[nodiscard]] engine::Engine& Engine() { return session_->Engine(); }
    [[nodiscard]] std::string Output() const { return out_.str(); }

  private:
    std::ostringstream out_;
    std::unique_ptr<app::AppSession> session_;
    std::vector<app::ScenarioScript> scripts_;  // reports point at their lines
};

// `output` with the debug-log lines left out (the game's services log as features are added):
// only the driver's own lines stay, so tests can compare the rest exactly.
inline std::string WithoutLogs(const std::string& output) {
    std::istringstream in(output);
    std::string line, kept;
    while (std::getline(in, line)) {
        if (line.rfind("log: ", 0) == 0) continue;
        kept += line + "\n";
    }
    return kept;
}

}  // namespace driver_test
