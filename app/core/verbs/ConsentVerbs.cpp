// The player's consent as the ad network hears it: `expect ad-consent STATE` holds when the last
// privacy-consent status given to the primary network is STATE (`accepted`, `denied`, or
// `unknown` before any was given), and the "consent" section of `dump` shows it with the stored
// answer.
#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "app/core/ScenarioContext.h"
#include "game/playerdata/Settings.h"

namespace app {
namespace {

using engine::ads::PrivacyConsent;

constexpr const char* kStates = "unknown|accepted|denied";
constexpr std::array kNames{"unknown", "accepted", "denied"};

const char* NameOf(PrivacyConsent consent) {
    return kNames.at(static_cast<std::size_t>(consent));
}

Check ExpectAdConsent(const ScriptArgs& args) {
    args.Count(1, 1, kStates);
    const std::size_t wanted = args.Choice(0, kStates);
    return [wanted](ScenarioContext& c) {
        const PrivacyConsent told = c.engine.device.ads.Primary().GetPrivacyConsent();
        return ExpectResult{static_cast<std::size_t>(told) == wanted,
                            fmt::format("{}", NameOf(told))};
    };
}

nlohmann::json ConsentState(ScenarioContext& c) {
    return {{"adNetwork", NameOf(c.engine.device.ads.Primary().GetPrivacyConsent())},
            {"stored", Settings::isCCPA_GDPR()}};
}

const Registration<ExpectSpec> kExpectAdConsent{"ad-consent", {ExpectAdConsent}};
const Registration<DumpSection> kConsentSection{"consent", {ConsentState}};

}  // namespace
}  // namespace app
