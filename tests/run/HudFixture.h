#pragma once
// A level reduced to its user interface: the first scene with the sound manager and the ad
// coordinator (with both adapters and the settings downloader) on scripted networks, then a Game
// scene holding a bare runner and the HUD as the game builds it. The primary network fills a
// placement when asked to load it (or not), and plays a video to its end (or lets it be skipped)
// on the frame after it is shown.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/net/ScriptedWebRequests.h"
#include "engine/ui/Text.h"
#include "game/ads/AdFileDownloader.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/ads/backupAds.h"
#include "game/run/CanvasController.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GameManager.h"
#include "game/run/GameStartRVPanel.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/ScoreUpdate.h"
#include "game/services/ConfigKeys.h"
#include "platform/headless/RecordingVibrator.h"
#include "scenes/SoundManagerObject.h"
#include "scenes/game/hud/GameHud.h"

namespace run_test {

inline constexpr const char* kRewarded = "rewarded";

class ScriptedPrimaryAds : public engine::ads::PrimaryAdNetwork {
  public:
    explicit ScriptedPrimaryAds(engine::Engine& e) : engine_(e) {}

    bool fillOnLoad = false;    // a load makes the placement playable at once
    bool completeViews = true;  // false: the viewer skips the video
    std::set<std::string> available;
    std::vector<std::string> loads, plays;
    int bannerCloses = 0;

    void SetPrivacyConsent(engine::ads::PrivacyConsent) override {}
    engine::ads::PrivacyConsent GetPrivacyConsent() const override { return {}; }
    void SetHardwareIdOptOut(bool) override {}
    void Initialize(const std::string&) override {}
    bool IsSoundEnabled() const override { return true; }
    bool IsAdvertAvailable(const std::string& p) const override { return available.count(p) > 0; }
    void LoadAdvert(const std::string& p) override {
        loads.push_back(p);
        if (fillOnLoad) available.insert(p);
    }
    void PlayAdvert(const std::string& p) override {
        plays.push_back(p);
        available.erase(p);
        engine_.Post([this, p, completed = completeViews] {
            if (completed) Events().rewarded.Raise(p);
            Events().adFinished.Raise(p, false, completed);
        });
    }
    bool IsBannerAvailable(const std::string&, engine::ads::BannerSize) const override {
        return false;
    }
    void LoadBanner(const std::string&, engine::ads::BannerSize,
                    engine::ads::BannerPosition) override {}
    void ShowBanner(const std::string&) override {}
    void CloseBanner(const std::string&) override { ++bannerCloses; }

  private:
    engine::Engine& engine_;
};

// A secondary network that never has an ad.
class EmptySecondaryAds : public engine::ads::SecondaryAdNetwork {
  public:
    void AddListener(std::weak_ptr<engine::ads::SecondaryAdListener>) override {}
    void Initialize(const std::string&, bool) override {}
    bool IsReady() const override { return false; }
    bool IsReady(const std::string&) const override { return false; }
    void Show() override {}
    void Show(const std::string&) override {}
    bool IsBannerLoaded() const override { return false; }
    void LoadBanner(const std::string&, BannerError) override {}
    void SetBannerPosition(engine::ads::BannerPosition) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(bool) override {}
};

class HudFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    HudFixture() {
        engine::Random::ClearScript();
        GameManager::isControllerOn = false;
        GameManager::isGameOver = true;  // as the previous run left it
        GameManager::CurrentMoney = 0;
        GameManager::welthStatus = welthStatus::Poor;
        SetUpDevice();
        logId_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { log.push_back(m); });
        engine.Scenes().Add("Boot", [this](engine::Engine& e) { BuildBoot(e); });
        engine.Scenes().Add("Game", [this](engine::Engine& e) { BuildLevel(e); });
        engine.Scenes().Add("HomeScreen", [](engine::Engine&) {});
        engine.Scenes().Add("LevelSelection", [](engine::Engine&) {});
        engine.LoadSceneNow("Boot");
        engine.DontDestroyOnLoad(*adsObject);
        Frames(1);  // the adapters start up
    }
    ~HudFixture() override { engine::Log::Unsubscribe(logId_); }

    // Loads the level and runs its first frame (the HUD's start step and the start panel's).
    void StartLevel() {
        engine.LoadSceneNow("Game");
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    // The runner ends the finale with `money` left and the win event fires.
    void Win(std::int32_t money) {
        GameManager::CurrentMoney = money;
        GameManager::CallOnGameWin();
    }

    [[nodiscard]] std::size_t Pulses() const { return vibrations->Count(); }
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& m : log)
            if (m.type == engine::LogType::Error) out.push_back(m.text);
        return out;
    }
    [[nodiscard]] bool Shown(const engine::GameObject& o) const { return o.ActiveInHierarchy(); }

    engine::Engine engine;
    ScriptedPrimaryAds* primary = nullptr;
    platform::RecordingVibrator* vibrations = nullptr;
    engine::GameObject* adsObject = nullptr;
    std::vector<engine::LogMessage> log;

    // the level's objects, set by each load
    scenes::game::hud::GameHud hud;
    PlayerBehaviorController* runner = nullptr;
    engine::MaterialRef hair;

  private:
    void SetUpDevice() {
        auto vibrator = std::make_unique<platform::RecordingVibrator>(engine.GetTime());
        vibrations = vibrator.get();
        engine.device.vibrator = std::move(vibrator);
        auto network = std::make_unique<ScriptedPrimaryAds>(engine);
        primary = network.get();
        engine.device.ads.primary = std::move(network);
        engine.device.ads.secondary = std::make_unique<EmptySecondaryAds>();
        // Nothing answers: the settings never arrive, so pacing keeps interstitials and banners
        // off.
        engine.device.web = std::make_unique<engine::net::ScriptedWebRequests>();
        namespace keys = game_config::keys;
        engine.device.config = engine::net::Configuration(
            {{std::string(keys::kAdSettingsUrl), "http://ads.test/settings.json"},
             {std::string(keys::kProbeUrl), "http://probe.test/"}});
    }

    void BuildBoot(engine::Engine& e) {
        scenes::BuildSoundManager(e);
        adsObject = &e.CreateObject("Ads");
        auto& coordinator = adsObject->AddComponent<AdManager>();
        coordinator.RewardedPlacement = kRewarded;
        coordinator.InterstitialPlacement = "interstitial";
        coordinator.BannerPlacement = "banner";
        adsObject->AddComponent<PrimaryAdsCaller>();
        adsObject->AddComponent<CoustomAdsScriptsByKX::backupAds>();
        adsObject->AddComponent<CoustomAdsScriptsByKX::AdFileDownloader>();
    }

    void BuildLevel(engine::Engine& e) {
        engine::GameObject& model = e.CreateObject("Model");
        auto& animator = model.AddComponent<engine::Animator>();
        animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
        animator.AddParameter("Rich", engine::AnimatorParameterType::Float);
        runner = &model.AddComponent<PlayerBehaviorController>();
        runner->anim = animator;
        hair = engine::MakeMaterial({0.2f, 0.1f, 0.05f, 1}, "hair");
        runner->hairMat = hair;
        runner->CurrenthairColor = {0.9f, 0.3f, 0.6f, 1};
        hud = scenes::game::hud::BuildGameHud(e);
    }

    int logId_ = 0;
};

}  // namespace run_test
