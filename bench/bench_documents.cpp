// Reading the largest documents the game accepts (just under the 64 KB limit): what a frame pays
// in the browser build, where the reading runs in the frame that receives the document, and what
// the worker thread pays elsewhere. The refusals of oversized and overdeep bodies are timed too.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/JsonRecord.h"
#include "game/ads/HouseAdList.h"
#include "game/ads/parseJSON_AdManager.h"

namespace {

std::string LargestHouseAdList() {
    const std::size_t limit = engine::JsonLimits{}.maxBytes;
    const std::string game =
        R"({"gameName": "A Game", "gameURL": "https://play.example/store/apps/details?id=a.b",)"
        R"( "gameImageURL": "https://files.example/pictures/a-game.png"},)";
    std::string text = R"({"title": "More games", "id": "1", "games": [)";
    while (text.size() + game.size() + 64 < limit) text += game;
    text += R"({"gameName": "Last"}]})";
    return text;
}

void BM_ReadLargestHouseAdList(benchmark::State& state) {
    const std::string text = LargestHouseAdList();
    for (auto _ : state) {
        auto list = houseAds::ParseHouseAdList(text);
        if (!list || list->games.empty()) state.SkipWithError("the list did not read");
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadLargestHouseAdList);

void BM_RefuseHostileDocument(benchmark::State& state) {
    const std::string text =
        state.range(0) == 0 ? std::string(7'000'000, ' ') : std::string(60'000, '[');
    for (auto _ : state) {
        auto read = engine::ParseJsonRecord<CoustomAdsScriptsByKX::parseJSON_AdManager>(text);
        if (read) state.SkipWithError("a hostile document read");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_RefuseHostileDocument)->Arg(0)->Arg(1);

}  // namespace
