#pragma once
// The game's real screens on a running app: a first scene with the sound manager and the ad
// coordinator (simulated networks, scripted web), every scene of the build registered as the app
// registers them, a recording vibrator and URL opener, and ad settings that count every paced
// interstitial request without showing one.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/presentation/audio/SoundManager.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/headless/RecordingVibrator.h"
#include "scenes/AdManagerObject.h"
#include "scenes/SceneList.h"
#include "scenes/SoundManagerObject.h"
#include "tests/ads/AdsFixture.h"

namespace screens_test {

class ScreensFixture : public ads_test::AdsFixture {
  protected:
    ScreensFixture() {
        auto vibrator = std::make_unique<platform::RecordingVibrator>(engine.GetTime());
        vibrations = vibrator.get();
        engine.device.vibrator = std::move(vibrator);
        auto opener = std::make_unique<platform::RecordingUrlOpener>();
        urls = opener.get();
        engine.device.urlOpener = std::move(opener);
        scenes::RegisterAll(engine.Scenes());
        engine.Scenes().Add("Boot", [](engine::Engine& e) {
            scenes::BuildSoundManager(e);
            scenes::BuildAdManager(e);
        });
        engine.LoadSceneNow("Boot");
        Frames(1);
        manager = engine.FindObjectOfType<AdManager>();
        // Frequent enough never to show an ad here, so that fCount counts the requests.
        Settings(R"({"frequency": 1000, "isChartBoostFirst": 1})");
    }

    // Loads a scene as a button would and runs its first frame.
    void Open(const std::string& scene) {
        engine.LoadScene(scene);
        Frames(2);
    }
    [[nodiscard]] const std::string& Scene() const { return engine.ActiveSceneName(); }
    [[nodiscard]] std::uint64_t Clicks() const {
        return SoundManager::Instance->audio1Shot->OneShotCount();
    }
    [[nodiscard]] std::size_t Pulses() const { return vibrations->Count(); }
    [[nodiscard]] engine::ads::PrivacyConsent AdConsent() const {
        return primary->GetPrivacyConsent();
    }
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& m : log)
            if (m.type == engine::LogType::Error) out.push_back(m.text);
        return out;
    }
    template <class T>
    [[nodiscard]] T& Find() {
        T* found = engine.FindObjectOfType<T>(true);
        if (!found) throw std::runtime_error("not in the scene");
        return *found;
    }

    platform::RecordingVibrator* vibrations = nullptr;
    platform::RecordingUrlOpener* urls = nullptr;
};

}  // namespace screens_test
