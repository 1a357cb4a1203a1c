// One engine frame with N components that each do a little every-frame and after-updates work,
// the way the game's movers and pollers do. A steady frame should cost about the same per
// component at every size.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

class Mover : public engine::Component {
  public:
    void OnFrame() override {
        engine::Transform& t = GetTransform();
        engine::Vec3 p = t.LocalPosition();
        p.z += GetEngine().GetTime().DeltaTime();
        t.SetLocalPosition(p);
    }
    void OnAfterFrame() override { ++polls_; }

  private:
    long polls_ = 0;
};

void BM_EngineFrame(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    // Ten components per root keeps a realistic mix of objects and hierarchy.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& root = engine.CreateObject("Root" + std::to_string(i / 10));
        root.AddComponent<Mover>();
    }
    engine.Tick(1.0 / 60);  // first frames out of the way
    for (auto _ : state) engine.Tick(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
