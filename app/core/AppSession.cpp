#include "app/core/AppSession.h"

#include "engine/Log.h"
#include "engine/NextFrameWork.h"
#include "engine/Random.h"
#include "game/presentation/diagnostics/LogOverlayToggle.h"
#include "scenes/SceneList.h"
#include "scenes/ScreenWording.h"
#ifdef TR_HAS_WEB
#include "platform/web/FetchWebRequests.h"
#include "platform/web/WebPreferenceStore.h"
#else
#include "platform/curl/CurlWebRequests.h"
#include "platform/headless/WorkerThread.h"
#include "platform/sqlite/SqlitePreferenceStore.h"
#endif

namespace app {
namespace {

std::filesystem::path ChooseDataDir(const Options& options,
                                    std::optional<platform::TempDirectory>& temp) {
    if (options.dataDir) return *options.dataDir;
    // temp_ is declared before engine_ in the session, so the directory is removed only after the
    // engine is gone.
    return temp.emplace().Path();
}

void LogStoreMessage(bool isWarning, const std::string& text) {
    engine::Log::Write(isWarning ? engine::LogType::Warning : engine::LogType::Log, text);
}

// The browser keeps its store in the page's storage, whatever the data directory. A store in a
// temporary directory goes with the process, so its writes never wait for the disk.
std::unique_ptr<engine::PreferenceStore> OpenStore(
    [[maybe_unused]] const std::filesystem::path& dir, [[maybe_unused]] bool temporary) {
#ifdef TR_HAS_WEB
    return platform::web::WebPreferenceStore::Open(LogStoreMessage);
#else
    using Flush = platform::SqlitePreferenceStore::DiskFlush;
    return platform::SqlitePreferenceStore::Open(dir, LogStoreMessage,
                                                 temporary ? Flush::Never : Flush::AtCheckpoints);
#endif
}

std::unique_ptr<engine::net::WebRequests> MakeWebRequests(engine::Engine& engine) {
#ifdef TR_HAS_WEB
    return std::make_unique<platform::web::FetchWebRequests>(engine);
#else
    return std::make_unique<platform::curl::CurlWebRequests>(engine);
#endif
}

// Documents are read on a thread of their own; the browser has none, and reads them in the frame
// that receives them, which their size limit keeps short. Either way a reading finishes on the
// next frame, so sessions replay across the two builds.
void InstallBackgroundWork(engine::Engine& engine) {
#ifdef TR_HAS_WEB
    engine.device.work = std::make_unique<engine::NextFrameWork>(engine);
#else
    engine.device.work = std::make_unique<platform::WorkerThread>(engine);
#endif
}

AppConfig ReadConfig(const Options& options) {
    return ReadAppConfig(options.config);
}

// The schedule lives beside the store; due reminders are logged until a window shows them.
platform::notifications::NotificationService& InstallNotifications(
    engine::Engine& engine, const std::filesystem::path& dir) {
    auto service = std::make_unique<platform::notifications::NotificationService>(
        engine.device.Clock(), dir, std::make_unique<platform::notifications::LogPresenter>());
    // Taken before the move empties the pointer. The step below captures this reference, so the
    // service must stay in the device for as long as the step can run.
    auto& ref = *service;
    engine.device.notifications = std::move(service);
    engine.platformStep = [&ref] { ref.DeliverDue(); };
    return ref;
}

}  // namespace

AppSession::AppSession(const Options& options, std::ostream& out)
    : AppSession(options, out, ReadConfig(options)) {}

AppSession::AppSession(const Options& options, std::ostream& out, AppConfig config)
    : output_(out, options.quiet),
      dataDir_(ChooseDataDir(options, temp_)),
      config_(std::move(config)),
      engine_(OpenStore(dataDir_, temp_.has_value())),
      platform_(engine_),
      notifications_(InstallNotifications(engine_, dataDir_)),
      openNotification_(options.openNotification),
      showLog_(options.showLog),
      context_(engine_, platform_, output_, config_) {
    engine::Random::Seed(options.seed);
    engine_.device.app = config_.app;
    engine_.device.config =
        engine::net::Configuration({config_.values.begin(), config_.values.end()});
    engine_.device.web = MakeWebRequests(engine_);
    InstallBackgroundWork(engine_);
    scenes::RegisterAll(engine_.Scenes());
    scenes::AddScreenWording(engine_.wording);
}

void AppSession::Launch(const ScenarioScript& script) {
    // Set before the script lines, the launch steps and the scene, so that whichever of them asks
    // finds the data already there.
    if (openNotification_) notifications_.SetOpeningData(*openNotification_);
    script.RunBeforeLaunch(context_);
    for (const auto& [name, step] : LaunchSteps::Instance().All()) step.run(context_);
    engine_.LoadSceneNow(scenes::kFirstScene);
    // The true includes inactive objects, so an overlay that starts hidden is found as well; a
    // scene without one is left alone.
    if (auto* overlay = engine_.FindObjectOfType<LogOverlayToggle>(true))
        overlay->SetShown(showLog_);
    context_.AdvanceFrame();
}

void AppSession::OpenFromNotification(const std::string& data) {
    notifications_.SetOpeningData(data);
    engine_.LoadScene(scenes::kFirstScene);
}

}  // namespace app
