// The desktop renderer on a track-like scene at 540 x 960: a road with 150 items of the game's
// models, a runner with five hair trails, a burst of particles and a HUD with texts and buttons.
// Runs offscreen when there is no display (Mesa's software renderer either way).
#ifdef TR_HAS_DESKTOP

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/DesktopRunner.h"

namespace {

using engine::Color;
using engine::GameObject;

// `kind` serves as both the object's name and its mesh key, and BM_RenderTrackFrame later finds
// the runner by that name. `at` and `scale` are local, so they are relative to `parent` when one
// is given.
engine::GameObject& Mesh(engine::Engine& e, const char* kind, engine::Vec3 at, engine::Vec3 scale,
                         Color color, GameObject* parent = nullptr) {
    GameObject& o = e.CreateObject(kind, parent);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = kind;
    r.sharedMaterial = engine::MakeMaterial(color);
    return o;
}

void Ui(engine::Engine& e, GameObject& canvas, engine::Vec2 anchor, engine::Vec2 size,
        const char* label, bool button) {
    GameObject& o = e.CreateObject(label, &canvas);
    auto& r = o.AddComponent<engine::ui::RectTransform>();
    // Both anchors sit on one point, so the element does not stretch with the canvas and
    // `sizeDelta` alone gives its size.
    r.anchorMin = r.anchorMax = anchor;
    r.sizeDelta = size;
    o.AddComponent<engine::ui::Image>().color = {0.95f, 0.4f, 0.6f, 1};
    if (button) o.AddComponent<engine::ui::Button>();
    o.AddComponent<engine::ui::Text>().text = label;
}

void BuildTrack(engine::Engine& e) {
    GameObject& cam = e.CreateObject("Camera");
    cam.GetTransform().SetLocalPosition({0, 4, -7});
    cam.GetTransform().SetLocalEulerAngles({20, 0, 0});
    cam.AddComponent<engine::Camera>();
    Mesh(e, "plane", {0, 0, 70}, {0.6f, 1, 16}, {0.9f, 0.9f, 0.88f, 1});
    const char* kinds[] = {"shampoo", "conditioner", "haircolor", "scissors", "razor", "figure"};
    // Three columns, one unit apart in depth: i = 4 is a razor at x = 0, z = 4 with red 0.6. Six
    // kinds over three columns keep each kind in one column, while the seven reds cycle
    // independently.
    for (int i = 0; i < 150; ++i)
        Mesh(e, kinds[i % 6], {static_cast<float>(i % 3 - 1) * 1.2f, 0, static_cast<float>(i)},
             {0.8f, 0.8f, 0.8f}, {0.2f + 0.1f * static_cast<float>(i % 7), 0.5f, 0.9f, 1});
    GameObject& runner = Mesh(e, "runner", {0, 0, 0}, {1, 1, 1}, {0.3f, 0.6f, 1, 1});
    // The strands hang from the runner at x = -0.2 to 0.2, so moving the runner alone draws all
    // five trails.
    for (int i = 0; i < 5; ++i) {
        GameObject& strand = e.CreateObject("Strand", &runner);
        strand.GetTransform().SetLocalPosition({0.1f * static_cast<float>(i - 2), 1.6f, -0.2f});
        auto& trail = strand.AddComponent<engine::TrailRenderer>();
        // At the benchmark's pace of 0.08 units a frame, 0.6 s is 36 frames, or about 2.9 units of
        // forward travel.
        trail.lifetime = 0.6f;
        trail.width = 0.12f;
        trail.sharedMaterial = engine::MakeMaterial({0.9f, 0.5f, 0.2f, 1});
    }
    auto& particles = e.CreateObject("Burst").AddComponent<engine::ParticleSystem>();
    particles.loop = true;
    particles.rateOverTime = 200;
    particles.Play();

    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    Ui(e, canvas, {0.15f, 0.93f}, {260, 140}, "Level 12", false);
    Ui(e, canvas, {0.8f, 0.93f}, {300, 140}, "12,345", false);
    Ui(e, canvas, {0.5f, 0.2f}, {600, 180}, "TAP TO PLAY", true);
}

void BM_RenderTrackFrame(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    // The last argument 0 keeps a driver already set in the environment. Both variables must be
    // set before the session below starts SDL, and an empty DISPLAY counts as none.
    if (!display || !*display) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine e;
    e.Scenes().Add("Track", BuildTrack);
    e.LoadSceneNow("Track");
    platform::sdl::DesktopOptions options;
    options.hidden = true;
    options.windowInput = false;
    platform::sdl::DesktopSession session(e, options);
    GameObject* runner = nullptr;
    // Returning false ends the walk at the first match. The loop below uses the pointer unchecked,
    // so BuildTrack must keep an object named "runner".
    e.ForEachObject([&](GameObject& o) {
        if (o.name == "runner") runner = &o;
        return !runner;
    });
    float z = 0;
    for (auto _ : state) {
        session.PumpEvents();
        z += 0.08f;
        runner->GetTransform().SetLocalPosition({std::sin(z) * 0.8f, 0, z});
        // The tick comes after the move and before Present, so trails and particles advance with
        // the runner in the frame drawn.
        e.Tick(1.0 / 60);
        session.Present();
    }
}
// The fixed count makes every run cover the same path: 600 frames are 10 s of game time and take
// the runner to z = 48, well inside the 150 items.
BENCHMARK(BM_RenderTrackFrame)->Unit(benchmark::kMillisecond)->Iterations(600)->Repetitions(1);

}  // namespace

#endif
