// The contact step with N trigger volumes spread along a track (three lanes, two units apart, some
// of them swinging sideways by transform writes) and a runner moving through them. Nearby volumes
// only are compared, so the cost per frame should grow about linearly with N.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

namespace {

void BM_TriggerContacts(benchmark::State& state) {
    engine::Engine engine;
    const auto count = static_cast<int>(state.range(0));
    std::vector<engine::Transform*> swinging;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& item = engine.CreateObject("Item" + std::to_string(i));
        item.tag = i % 2 ? "MakeRich" : "MakePoor";
        item.GetTransform().SetPosition(
            {static_cast<float>(i % 3 - 1) * 1.5f, 0.5f, static_cast<float>(i / 3) * 2.0f});
        auto& box = item.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {0.8f, 1, 0.8f};
        if (i % 10 == 0) swinging.push_back(&item.GetTransform());
    }
    engine::GameObject& runner = engine.CreateObject("Runner");
    runner.AddComponent<engine::SphereCollider>().isTrigger = true;
    engine::PhysicsWorld& world = engine::PhysicsWorld::Of(engine);
    const float trackLength = static_cast<float>(count / 3) * 2.0f;
    float t = 0;
    for (auto _ : state) {
        t += 1.0f / 60;
        runner.GetTransform().SetPosition({0, 0.5f, std::fmod(t * 8.0f, trackLength + 1)});
        for (engine::Transform* s : swinging) {
            engine::Vec3 p = s->Position();
            p.x = std::sin(t * 3 + p.z) * 1.5f;
            s->SetPosition(p);
        }
        world.StepContacts();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_TriggerContacts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
