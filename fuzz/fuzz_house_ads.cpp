// The house-ad list as it arrives from the network, met by the screen component that uses it: the
// list is read and held, the rotation (whatever number the store holds for it) picks a game, and
// the picture request for that game starts. The addresses in the list are then checked as the web
// service and the install button check them. Any text and any stored rotation must end in a
// defined state.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/net/ScriptedWebRequests.h"
#include "game/ads/AdsDownloader.h"
#include "game/run/GameManager.h"
#include "platform/net/UrlPolicy.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    engine::Engine engine;
    engine.device.web = std::make_unique<engine::net::ScriptedWebRequests>();
    // Our own game may be in the list; then the rotation skips it.
    engine.device.app.identifier = in.ConsumeBool() ? "Jelly Stack" : "com.tressrun.game";
    engine.Prefs().SetInt(houseAds::AdsDownloader::kRotationKey,
                          in.ConsumeIntegral<std::int32_t>());

    auto& panel = engine.CreateObject("HouseAdPanel");
    auto& downloader = engine.CreateObject("Ads").AddComponent<houseAds::AdsDownloader>();
    downloader.houseAd = panel;
    GameManager::JsonData.reset();
    try {
        downloader.Processjson(in.ConsumeRemainingBytesAsString());
    } catch (const std::exception&) {
        // a refusal is a defined outcome; anything else would crash the fuzzer
    }
    (void)downloader.currentAdIndex();
    if (const auto& list = GameManager::JsonData) {
        for (const houseAds::gameData& game : list->games) {
            (void)platform::net::RefusalOf(game.gameURL, engine::net::UrlOrigin::Document);
            (void)platform::net::RefusalOf(game.gameImageURL, engine::net::UrlOrigin::Document);
        }
    }
    GameManager::JsonData.reset();
    return 0;
}
