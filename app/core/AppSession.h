#pragma once
// One launch of the app, whatever it runs on: the output and log capture, the preference store in
// its data directory, the engine with every scene registered, the seeded random generator, the
// configuration, the device services and the script's context. Launch() brings the app up as on a
// device: the first scene is loaded and has had its first frame when it returns.
#include <filesystem>
#include <optional>
#include <ostream>

#include "app/core/AppConfig.h"
#include "app/core/CommandLine.h"
#include "app/core/ScenarioContext.h"
#include "app/core/ScenarioOutput.h"
#include "app/core/ScenarioScript.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/TempDirectory.h"
#include "platform/notifications/NotificationService.h"

namespace app {

class AppSession {
  public:
    // Without options.dataDir the store goes to a fresh temporary directory, removed with the
    // session. Throws std::runtime_error for a configuration that cannot be used.
    AppSession(const Options& options, std::ostream& out);
    // With the configuration given, not read from files (a replay brings its own).
    AppSession(const Options& options, std::ostream& out, AppConfig config);
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    [[nodiscard]] engine::Engine& Engine() { return engine_; }
    [[nodiscard]] ScenarioContext& Context() { return context_; }
    [[nodiscard]] const std::filesystem::path& DataDir() const { return dataDir_; }
    [[nodiscard]] const AppConfig& Config() const { return config_; }
    [[nodiscard]] platform::notifications::NotificationService& Notifications() {
        return notifications_;
    }

    // The script's before-launch lines, the launch steps, then the first scene and its first frame.
    void Launch(const ScenarioScript& script);
    // A reminder's "Open" while the app runs: it starts over as if opened from it (at the end of
    // this frame).
    void OpenFromNotification(const std::string& data);

  private:
    ScenarioOutput output_;  // first in, last out: it sees every message of the session
    std::optional<platform::TempDirectory> temp_;
    std::filesystem::path dataDir_;
    AppConfig config_;
    engine::Engine engine_;
    platform::HeadlessPlatform platform_;
    platform::notifications::NotificationService& notifications_;  // owned by the engine's device
    std::optional<std::string> openNotification_;
    bool showLog_ = false;
    ScenarioContext context_;
};

}  // namespace app
