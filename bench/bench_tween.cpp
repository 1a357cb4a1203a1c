// Advancing many tweens at once: endless ping-pong scale tweens, one object each, on the library's
// own clock so only the tween step is measured.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

void AdvanceTweens(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    engine::Engine world;
    engine::TweenManager tweens;
    tweens.Initialise(static_cast<std::size_t>(n));
    int updates = 0;
    for (int i = 0; i < n; ++i) {
        engine::GameObject& o = world.CreateObject("o");
        tweens.Scale(o, {1.1f, 1.1f, 0}, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .SetLoop(engine::LoopMode::PingPong)
            .OnUpdate([&updates] { ++updates; })
            .Start();
    }
    for (auto _ : state) tweens.Advance(1.0f / 60);
    benchmark::DoNotOptimize(updates);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(AdvanceTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
