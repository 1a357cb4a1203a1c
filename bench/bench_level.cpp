// A whole level played headless by the careful autopilot, from the scene's creation to the win
// event, in total and per frame; and a long track of the level's own patches, whose frame should
// cost about the same per object however many there are.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/core/AppSession.h"
#include "app/core/Autopilot.h"
#include "app/core/ScenarioScript.h"
#include "engine/Engine.h"
#include "game/run/GameManager.h"
#include "scenes/game/TrackPatches.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLongestLevelFrames = 90 * 60;

// Frames from the load of "Game" to the win event of level `level`. (The bench binary does not
// carry the script verbs, so the steps of `scene Game` and `autopilot rich` are taken directly.)
int PlayToTheWin(app::AppSession& session, int level) {
    session.Engine().Prefs().SetInt("SelectedLevel", level);
    session.Engine().LoadScene("Game");
    auto pilot = std::make_shared<app::Autopilot>(session.Engine());
    pilot->SetMode(app::AutopilotMode::Rich);
    bool finale = false;
    for (int frame = 1; frame <= kLongestLevelFrames; ++frame) {
        session.Context().AdvanceFrame();
        if (GameManager::finalPatchRuning) finale = true;
        if (finale && !GameManager::finalPatchRuning) return frame;
    }
    return kLongestLevelFrames;
}

void BM_WholeLevel(benchmark::State& state) {
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::ostringstream out;
        app::Options options;
        options.headless = true;
        options.quiet = true;
        auto session = std::make_unique<app::AppSession>(options, out);
        session->Launch(app::ScenarioScript::Parse(""));
        state.ResumeTiming();
        frames += PlayToTheWin(*session, static_cast<int>(state.range(0)));
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_WholeLevel)->Arg(0)->Arg(9)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

std::int64_t CountObjects(engine::Engine& engine) {
    std::int64_t count = 0;
    engine.ForEachObject([&](engine::GameObject&) {
        ++count;
        return true;
    });
    return count;
}

// `patches` patches end to end, their items placed and shown, then steady frames.
void BM_StressTrack(benchmark::State& state) {
    engine::Engine engine;
    GameManager::probablity = 6;
    const auto templates = scenes::game::TrackPatchTemplates();
    engine::GameObject& track = engine.CreateObject("Track");
    const auto patches = static_cast<int>(state.range(0));
    for (int p = 0; p < patches; ++p)
        engine.Instantiate(templates[static_cast<std::size_t>(p) % templates.size()],
                           {0, 0, scenes::game::kPatchLength * static_cast<float>(p)}, &track);
    for (int i = 0; i < 120; ++i) engine.Tick(kFrame);  // placement and appearances settle
    const std::int64_t objects = CountObjects(engine);
    for (auto _ : state) engine.Tick(kFrame);
    state.counters["objects"] = static_cast<double>(objects);
    state.SetItemsProcessed(state.iterations() * objects);
}

BENCHMARK(BM_StressTrack)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
