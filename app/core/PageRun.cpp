#include "app/core/PageRun.h"

#ifdef TR_HAS_WEB
#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/AppSession.h"
#include "app/core/Autopilot.h"
#include "app/core/SessionRecording.h"
#include "engine/WatchedPreferenceStore.h"
#include "game/run/LevelNumber.h"
#include "game/run/PlayerController.h"
#include "game/services/ConfigKeys.h"
#include "platform/web/PageReplays.h"
#include "platform/web/PageRunner.h"
#include "platform/web/PageServices.h"
#include "platform/web/WebPreferenceStore.h"
#endif

namespace app {

#ifdef TR_HAS_WEB

bool InPage() {
    return platform::web::InBrowser();
}

namespace {

// SAVE REPLAY in the browser: the session so far as a download, and with ?record the one kept
// from before the last reload too.
class PageSessionSaver final : public engine::SessionSaver {
  public:
    PageSessionSaver(SessionRecording& recording,
                     std::optional<std::vector<std::uint8_t>> beforeReload)
        : recording_(recording), beforeReload_(std::move(beforeReload)) {}
    void SaveSession() override {
        recording_.SaveSoon([this](std::vector<std::uint8_t> bytes, const std::string& name) {
            platform::web::DownloadFile(name, bytes);
            if (beforeReload_)
                platform::web::DownloadFile("replay-before-reload.trr", *beforeReload_);
            engine::Log::Info("The replay is offered as the download " + name);
        });
    }

  private:
    SessionRecording& recording_;
    std::optional<std::vector<std::uint8_t>> beforeReload_;
};

}  // namespace

int RunInPage(const Options& options, std::ostream& out, std::ostream& err) {
    // The page outlives main(): the session and the page's runner stay for as long as the page is
    // open.
    static std::unique_ptr<AppSession> session;
    static std::unique_ptr<SessionRecording> recording;
    static std::unique_ptr<platform::web::PageRunner> runner;
    try {
        session = std::make_unique<AppSession>(options, out);
        platform::web::InstallPageServices(session->Engine());
        // The connectivity probe asks the page's own server: a page may read no other site
        // that does not allow it (CORS), so any other address would always read as offline.
        engine::net::Configuration::Values values = session->Engine().device.config.All();
        values[std::string(game_config::keys::kProbeUrl)] = platform::web::PageUrl("probe.txt");
        session->Engine().device.config = engine::net::Configuration(std::move(values));
        recording = std::make_unique<SessionRecording>(*session, options, /*playerAtWindow=*/true);
        const bool acrossReloads = platform::web::RecordAcrossReloads();
        session->Engine().device.sessions = std::make_unique<PageSessionSaver>(
            *recording, acrossReloads ? platform::web::KeptSession() : std::nullopt);
        session->Launch(ScenarioScript::Parse(""));
        platform::web::PageOptions page;
        page.onHidden = [acrossReloads] {
            // The page's store sits under the recording's watch.
            engine::PreferenceStore* store = &session->Engine().Prefs();
            if (auto* watched = dynamic_cast<engine::WatchedPreferenceStore*>(store))
                store = &watched->Inner();
            if (auto* page = dynamic_cast<platform::web::WebPreferenceStore*>(store)) page->Flush();
            if (acrossReloads) platform::web::KeepSession(recording->FileNow());
        };
        page.recorder = &recording->Recorder();
        // Where a careful player would hold the finger, for a test that plays the level by touch;
        // where the runner is, and what the store holds, for one that checks what lasts.
        page.describe = [](nlohmann::json& screen) {
            engine::Engine& engine = session->Engine();
            static std::vector<SeenThing> seen;
            auto* controller = engine.FindObjectOfType<PlayerController>();
            const auto aim = AimOf(engine, controller, AutopilotMode::Rich, seen);
            screen["aim"] = aim ? nlohmann::json(*aim) : nlohmann::json(nullptr);
            screen["runnerZ"] =
                controller && controller->playerParent
                    ? nlohmann::json(controller->playerParent->GetTransform().Position().z)
                    : nlohmann::json(nullptr);
            screen["coins"] = engine.Prefs().GetInt("coins", 0);
            screen["level"] = LevelNumber::Current() + 1;  // as the level's HUD shows it
            nlohmann::json stored = nlohmann::json::object();
            for (const std::string& key : engine.Prefs().Keys())
                if (const auto value = engine.Prefs().Get(key))
                    std::visit([&](const auto& v) { stored[key] = v; }, *value);
            screen["stored"] = std::move(stored);
        };
        runner = std::make_unique<platform::web::PageRunner>(session->Engine(), std::move(page));
        runner->Run();
        return 0;
    } catch (const std::exception& e) {
        err << "tressrun: " << e.what() << '\n';
        return 2;
    }
}

#else

bool InPage() {
    return false;
}

int RunInPage(const Options&, std::ostream&, std::ostream& err) {
    err << "tressrun: this build has no page to run in\n";
    return 2;
}

#endif

}  // namespace app
