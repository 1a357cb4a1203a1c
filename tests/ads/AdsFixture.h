#pragma once
// A running app for the ad tests: the coordinator's object as the first scene builds it (the real
// scene builder, fed from a configuration), the two simulated networks, a scripted web service
// that answers the ad-settings document and the probe only when a test delivers, frames at 60 Hz
// and the debug log captured.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/services/ConfigKeys.h"
#include "engine/net/ScriptedWebRequests.h"
#include "game/ads/AdFileDownloader.h"
#include "game/ads/AdManager.h"
#include "game/ads/PrimaryAdsCaller.h"
#include "game/ads/backupAds.h"
#include "platform/simads/SimAds.h"
#include "scenes/AdManagerObject.h"

namespace ads_test {

namespace keys = game_config::keys;
using platform::simads::AdFormat;
using platform::simads::Fill;

inline constexpr const char* kSettingsUrl = "https://files.example/ad-settings.json";
inline constexpr const char* kProbeUrl = "https://probe.example/";
inline constexpr const char* kInterstitial = "Inter_A";
inline constexpr const char* kRewarded = "Rewarded_A";
inline constexpr const char* kBanner = "Banner_A";

class AdsFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    AdsFixture() {
        logId_ = engine::Log::Subscribe([this](const engine::LogMessage& m) { log.push_back(m); });
        auto scripted = std::make_unique<engine::net::ScriptedWebRequests>();
        web = scripted.get();
        engine.device.web = std::move(scripted);
        engine.device.config = engine::net::Configuration({
            {std::string(keys::kAdSettingsUrl), kSettingsUrl},
            {std::string(keys::kProbeUrl), kProbeUrl},
            {std::string(keys::kAndroidAppID), "  app-1234 \n"},
            {std::string(keys::kInterstitialPlacement), kInterstitial},
            {std::string(keys::kRewardedPlacement), kRewarded},
            {std::string(keys::kBannerPlacement), kBanner},
            {std::string(keys::kBackupIdAndroid), "4012687"},
        });
        platform::simads::SimTimings timings;
        timings.interstitialSeconds = 0.1;
        timings.rewardedSeconds = 0.5;
        timings.skipSeconds = 0.2;
        const platform::simads::SimAds ads = platform::simads::InstallSimulatedAds(engine, timings);
        primary = &ads.primary;
        secondary = &ads.secondary;
        primary->Script().SetPlacementFormat(kInterstitial, AdFormat::Interstitial);
        primary->Script().SetPlacementFormat(kRewarded, AdFormat::Rewarded);
        secondary->Script().SetPlacementFormat("rewardedVideo", AdFormat::Rewarded);
    }
    ~AdsFixture() override { engine::Log::Unsubscribe(logId_); }

    // The first scene with the coordinator's object, loaded and past its first frame.
    void Launch() {
        engine.Scenes().Add("Boot", scenes::BuildAdManager);
        engine.LoadSceneNow("Boot");
        Frames(1);
        manager = engine.FindObjectOfType<AdManager>();
        ASSERT_NE(manager, nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Tick(kFrame);
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Hands the document to the downloader as a finished fetch would.
    void Settings(const std::string& json) { manager->fd->Processjson(json); }

    [[nodiscard]] int Shown(const platform::simads::SimNetworkCore& net, AdFormat f) const {
        return net.Script().Shown(f);
    }
    [[nodiscard]] int Count(const std::string& text) const {
        return static_cast<int>(
            std::count_if(log.begin(), log.end(), [&](const auto& m) { return m.text == text; }));
    }
    [[nodiscard]] bool Logged(const std::string& text,
                              engine::LogType type = engine::LogType::Log) const {
        return std::any_of(log.begin(), log.end(),
                           [&](const auto& m) { return m.text == text && m.type == type; });
    }
    [[nodiscard]] int Fetches() const {
        const auto& made = web->Requests();
        return static_cast<int>(std::count_if(made.begin(), made.end(),
                                              [](const auto& r) { return r.url == kSettingsUrl; }));
    }

    std::vector<engine::LogMessage> log;  // declared first: the engine's teardown still logs
    engine::Engine engine;
    engine::net::ScriptedWebRequests* web = nullptr;
    platform::simads::SimPrimaryNetwork* primary = nullptr;
    platform::simads::SimSecondaryNetwork* secondary = nullptr;
    AdManager* manager = nullptr;

  private:
    int logId_ = 0;
};

}  // namespace ads_test
