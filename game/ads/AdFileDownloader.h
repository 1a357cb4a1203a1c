#pragma once
// Fetches the remote ad-settings document at start and answers the coordinator's one question,
// Frequency(). Until a document has been processed the answer is 0, and each read starts another
// fetch, so a failed download is retried by the next ad request. Nothing is kept on the device.
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/ads/parseJSON_AdManager.h"

namespace CoustomAdsScriptsByKX {

class AdFileDownloader : public engine::Component {
  public:
    // run-time state
    parseJSON_AdManager JsonData;  // the last document processed
    bool checkFreq = false;        // a document has been processed
    std::int32_t freq = 0;         // its "frequency"

    void OnFirstFrame() override;

    // The interstitial frequency for this build: "frequency", or "reviewAdfrequency" for the
    // version under review. Not const: without a document it starts a fetch.
    [[nodiscard]] std::int32_t Frequency();
    // Starts one fetch of the document.
    void GetText();
    // Applies one document text; a text that is not the record raises an error and changes nothing.
    void Processjson(const std::string& jsonString);

  private:
    // Downloads the document and reads it off the frame loop, then applies it.
    engine::Routine FetchSettings();
    // Steps 2 and 3 of processing a document: take it, tell the coordinator its network order.
    void Apply(const parseJSON_AdManager& record);
    [[nodiscard]] static std::string UnreadableText(const std::string& error);
    [[nodiscard]] bool IsVersionUnderReview() const;
};

}  // namespace CoustomAdsScriptsByKX
