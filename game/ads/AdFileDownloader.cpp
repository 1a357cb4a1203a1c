/*
 * Downloads the ad settings from the configured address, keeps the last record that could be read
 * and derives the interstitial frequency from it. The download and Processjson both end in Apply,
 * which stores the record and passes the network order to the AdManager beside this component.
 * AdManager takes a frequency of 0 as ads switched off, so its paced interstitials and banners
 * wait until a record has been applied.
 */
#include "game/ads/AdFileDownloader.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/DocumentFetch.h"
#include "game/ads/VersionNumber.h"
#include "game/services/ConfigKeys.h"

namespace CoustomAdsScriptsByKX {

void AdFileDownloader::OnFirstFrame() {
    GetText();
}

void AdFileDownloader::GetText() {
    StartRoutine(FetchSettings());
}

engine::Routine AdFileDownloader::FetchSettings() {
    const std::string& address = GetEngine().device.config.Get(game_config::keys::kAdSettingsUrl);
    FetchedDocument<parseJSON_AdManager> settings;
    co_await FetchDocument(address, settings);
    if (!settings.result) co_return;  // the download failed; it is logged
    engine::LogWrongTypes(settings.result->warnings);
    if (!settings.result->value) {
        engine::Log::Info(UnreadableText(settings.result->error));
        co_return;
    }
    Apply(*settings.result->value);
}

std::string AdFileDownloader::UnreadableText(const std::string& error) {
    return "The ad settings cannot be read: " + error;
}

void AdFileDownloader::Processjson(const std::string& jsonString) {
    std::string error;
    parseJSON_AdManager record;
    if (!engine::ReadJsonInto(jsonString, record, &error))
        throw std::runtime_error(UnreadableText(error));
    Apply(record);
}

void AdFileDownloader::Apply(const parseJSON_AdManager& record) {
    JsonData = record;
    // Stored before the coordinator is looked up: without an AdManager only the network order is
    // lost, and Frequency() already answers from this record.
    checkFreq = true;
    freq = JsonData.frequency;
    try {
        AdManager* coordinator = GetComponent<AdManager>();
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
    // With isInReview 1, reviewVersion 1.5, frequency 3 and reviewAdfrequency 0, a build of
    // version 1.5 gets 0 and one of version 1.4 gets 3.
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
