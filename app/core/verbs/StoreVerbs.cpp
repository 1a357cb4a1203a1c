// The simulated app store in scripts: installed before the first scene loads (the latest version
// it offers comes from the configuration's "storeLatestVersion"), `store latest VERSION` changes
// it, `store fail update-check|review-request|review-launch [CODE]` makes the next answers fail,
// `expect store-card update|review|none` names the card on screen; the cards' buttons are pressed
// with `tap` (StoreUpdateNow, StoreUpdateLater, StoreRate1 .. StoreRate5, StoreNotNow).
#include <fmt/format.h>

#include "app/core/ScenarioContext.h"
#include "game/services/ConfigKeys.h"
#include "platform/simstore/SimStore.h"

namespace app {
namespace {

using engine::store::ReviewErrorCode;
using platform::simstore::SimStore;
using platform::simstore::StoreCard;

constexpr const char* kCodes = "PlayStoreNotFound|NoActiveReviewFlow|ErrorUnknown";
constexpr const char* kCards = "none|update|review";

struct SimStoreState {
    SimStore* store = nullptr;
};

SimStore& Store(ScenarioContext& c) {
    return *c.State<SimStoreState>().store;
}

void InstallStore(ScenarioContext& c) {
    SimStore& store = platform::simstore::InstallSimulatedStore(c.engine);
    store.script.latestVersion =
        c.engine.device.config.Value(game_config::keys::kStoreLatestVersion).value_or("");
    c.State<SimStoreState>().store = &store;
}

Action StoreVerb(const ScriptArgs& args) {
    args.Count(2, 3, "latest VERSION  or  fail update-check|review-request|review-launch [CODE]");
    if (args.Choice(0, "latest|fail") == 0) {
        args.Count(2, 2, "latest VERSION");
        return [version = args.Word(1)](ScenarioContext& c) {
            Store(c).script.latestVersion = version;
        };
    }
    const std::size_t what = args.Choice(1, "update-check|review-request|review-launch");
    const auto code = static_cast<ReviewErrorCode>(args.Has(2) ? args.Choice(2, kCodes) + 1 : 3);
    return [what, code](ScenarioContext& c) {
        SimStore& store = Store(c);
        if (what == 0) store.script.updateCheckFails = true;
        if (what == 1) store.script.requestError = code;
        if (what == 2) store.script.launchError = code;
    };
}

Check ExpectCard(const ScriptArgs& args) {
    args.Count(1, 1, kCards);
    const auto wanted = static_cast<StoreCard>(args.Choice(0, kCards));
    return [wanted](ScenarioContext& c) {
        const StoreCard showing = Store(c).Showing();
        static constexpr const char* kNames[] = {"none", "update", "review"};
        return ExpectResult{showing == wanted,
                            fmt::format("store card {}", kNames[static_cast<int>(showing)])};
    };
}

const Registration<LaunchStep> kInstall{"store", {InstallStore}};
const Registration<VerbSpec> kStore{"store", {StoreVerb}};
const Registration<ExpectSpec> kExpectCard{"store-card", {ExpectCard}};

}  // namespace
}  // namespace app
