/*
 * Fetches the ad settings and turns them into the one number that paces interstitials. The
 * FetchSettings routine waits for the request and hands its text to Processjson, which fills
 * JsonData and freq, raises checkFreq and passes the network order to the AdManager on the same
 * object. Frequency answers from those fields, so its result depends on whether a fetch has
 * finished by then.
 */
#include "game/ads/AdFileDownloader.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "game/services/ConfigKeys.h"
#include "game/ads/AdManager.h"
#include "game/ads/VersionNumber.h"

namespace CoustomAdsScriptsByKX {

void AdFileDownloader::OnFirstFrame() {
    GetText();
}

void AdFileDownloader::GetText() {
    StartRoutine(FetchSettings());
}

engine::Routine AdFileDownloader::FetchSettings() {
    namespace net = engine::net;
    engine::Engine& e = GetEngine();
    const std::string& address = e.device.config.Get(game_config::keys::kAdSettingsUrl);
    const net::WebRequestHandle request =
        e.device.Web().GetText(address, net::UrlOrigin::Configuration);
    co_await engine::WaitFor(request);
    if (request->Failed()) {
        engine::Log::Info(request->Error());
        co_return;
    }
    try {
        Processjson(request->Text());
    } catch (const std::exception& error) {
        engine::Log::Info(error.what());
    }
}

void AdFileDownloader::Processjson(const std::string& jsonString) {
    std::string error;
    if (!engine::ReadJsonInto(jsonString, JsonData, &error))
        throw std::runtime_error("The ad settings cannot be read: " + error);
    // Reached only after a successful read, so a bad text leaves an earlier freq in force.
    checkFreq = true;
    freq = JsonData.frequency;
    try {
        AdManager* coordinator = GetComponent<AdManager>();
        // The frequency already applies here, so a missing AdManager costs only the network order:
        // the throw is caught just below and logged.
        if (coordinator == nullptr)
            throw engine::NullReferenceError(
                "No AdManager sits beside the ad settings downloader.");
        coordinator->ChangePriority(JsonData.isChartBoostFirst);
    } catch (const std::exception& e) {
        engine::Log::Info(e.what());
    }
}

std::int32_t AdFileDownloader::Frequency() {
    if (!checkFreq) {
        GetText();
        return 0;
    }
    // With frequency 3, reviewAdfrequency 0 and isInReview 1, the version under review gets 0 and
    // any other gets 3.
    if (JsonData.isInReview != 1) return freq;
    return IsVersionUnderReview() ? JsonData.reviewAdfrequency : freq;
}

// A version that is not one decimal number is no version under review: it keeps "frequency".
bool AdFileDownloader::IsVersionUnderReview() const {
    const engine::AppInfo& app = GetEngine().device.app;
    const std::optional<float> version = ReadVersionNumber(app.version, app.numberFormat);
    return version && *version == JsonData.reviewVersion;
}

}  // namespace CoustomAdsScriptsByKX
