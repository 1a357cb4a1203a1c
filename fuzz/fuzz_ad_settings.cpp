// The remote ad-settings document as it arrives from the network: read into the record, then the
// coordinator's question answered for a build that is and one that is not under review. Any text
// must end in a defined answer or a readable error, never a crash, a hang or a leak.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/Engine.h"
#include "game/ads/AdFileDownloader.h"

namespace {

struct World {
    World() {
        engine.device.app.version = "1.0";
        downloader =
            &engine.CreateObject("Ads").AddComponent<CoustomAdsScriptsByKX::AdFileDownloader>();
    }
    engine::Engine engine;
    CoustomAdsScriptsByKX::AdFileDownloader* downloader = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    auto& d = *world.downloader;
    d.JsonData = {};
    d.checkFreq = false;
    try {
        d.Processjson(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::exception&) {
        return 0;  // refused: the document changes nothing
    }
    for (const char* version : {"1.0", "1", "x"}) {
        world.engine.device.app.version = version;
        (void)d.Frequency();
    }
    return 0;
}
