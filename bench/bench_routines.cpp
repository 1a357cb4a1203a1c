// Resuming many step routines in one frame: every routine waits a frame and resumes, as the
// game's polling loops do, or waits on game time.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Host : public engine::Component {};

engine::Routine EveryFrame(long& steps) {
    for (;;) {
        co_await engine::NextFrame{};
        ++steps;
    }
}

engine::Routine EveryTenth(long& steps) {
    for (;;) {
        co_await engine::WaitSeconds{0.1};
        ++steps;
    }
}

template <engine::Routine (*Make)(long&)>
void BM_ResumeRoutines(benchmark::State& state) {
    engine::Engine engine;
    Host& host = engine.CreateObject("Host").AddComponent<Host>();
    long steps = 0;
    const auto count = state.range(0);
    for (long i = 0; i < count; ++i) host.StartRoutine(Make(steps));
    engine.Tick(1.0 / 60);
    for (auto _ : state) engine.Tick(1.0 / 60);
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK_TEMPLATE(BM_ResumeRoutines, EveryFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_ResumeRoutines, EveryTenth)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
