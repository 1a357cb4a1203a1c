#include "scenes/game/Runner.h"

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/PlayerController.h"
#include "game/run/RunOutcome.h"
#include "game/run/TriggerCaller.h"
#include "scenes/game/Palette.h"
#include "scenes/game/RunFocus.h"
#include "scenes/game/RunnerMotion.h"
#include "scenes/game/SceneParts.h"
#include "scenes/game/SkinLooks.h"

namespace scenes::game {
namespace {

using engine::GameObject;
using engine::Vec3;

// Step distance per wealth tier: a richer runner strides a little further.
constexpr float kStrides[] = {1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f};
constexpr float kCameraBehind = 6.5f;
constexpr Vec3 kBody{0.5f, 1.8f, 0.5f};
constexpr int kStrands = 5;
constexpr float kStartHairLength = 0.3f;
// How fast the hair flows from the head, in the model's frame: mostly down the back, so
// a strand's length is its lifetime times this, whatever the runner's speed or steering.
constexpr Vec3 kHairFlow{0, -1.0f, -0.6f};

void Parameters(engine::Animator& animator) {
    // Parameters are found by name, so these spellings must match those used by the code that sets
    // them.
    animator.AddParameter("Speed", engine::AnimatorParameterType::Float);
    animator.AddParameter("Rich", engine::AnimatorParameterType::Float);
    animator.AddParameter("Win", engine::AnimatorParameterType::Trigger);
}

// The strands hang from the back of the head; each one's trail is as long as its lifetime. They
// are laid in the model's own frame: laid in the world, a quick sideways step drew each strand as
// a long bar sticking out of the head across the road.
GameObject& Hair(engine::Engine& e, GameObject& model, PlayerBehaviorController& runner) {
    runner.CurrenthairColor = palette::kStartHair;
    runner.hairMat = engine::MakeMaterial(palette::kStartHair, "Hair");
    GameObject& hair = Part(e, &model, "Hair", {0, 1.55f, 0});
    auto& cap = Shape(e, hair, "HairCap", {"sphere", {0.54f, 0.4f, 0.54f}}, {0, 0.08f, 0.03f});
    cap.GetComponent<engine::Renderer>()->SetSharedMaterial(runner.hairMat);
    for (int i = 0; i < kStrands; ++i) {
        const float x = -0.2f + 0.1f * static_cast<float>(i);
        GameObject& strand = Part(e, &hair, "Strand" + std::to_string(i), {x, 0, -0.22f});
        auto& trail = strand.AddComponent<engine::TrailRenderer>();
        trail.lifetime = kStartHairLength;
        trail.width = 0.12f;
        trail.endWidth = 0.04f;
        trail.space = model;
        trail.drift = kHairFlow;
        trail.minVertexDistance = 0.06f;
        trail.SetSharedMaterial(runner.hairMat);
        runner.trails.emplace_back(trail);
    }
    runner.mustOnObjects = {hair};
    return hair;
}

// A shower of confetti in three colours from above the head. It hangs under the hair, which every
// outfit shows, so it goes with the model into the finale.
engine::ParticleSystem& Confetti(engine::Engine& e, GameObject& hair) {
    constexpr engine::Color kColours[] = {
        {1.0f, 0.8f, 0.3f, 1}, {0.98f, 0.42f, 0.68f, 1}, {0.3f, 0.8f, 0.85f, 1}};
    GameObject& host = Part(e, &hair, "Confetti", {0, 1.0f, 0});
    engine::ParticleSystem* first = nullptr;
    for (const engine::Color& colour : kColours) {
        GameObject& at = first ? Part(e, &host, "Colour") : host;
        auto& confetti = at.AddComponent<engine::ParticleSystem>();
        confetti.startColor = colour;
        confetti.startSpeed = 5;
        confetti.coneAngle = 60;
        confetti.startLifetime = 1.4f;
        confetti.gravityModifier = 0.5f;
        confetti.startSize = 0.14f;
        confetti.bursts = {{0, 20}, {0.15f, 15}};
        if (!first) first = &confetti;
    }
    return *first;
}

// One skin's outfit on the runner: the body in the outfit's colour and its accessory.
Outfit RunnerOutfit(engine::Engine& e, GameObject& model, const SkinLook& look) {
    GameObject& body = Hidden(
        Shape(e, model, std::string(look.name) + ".Body", {"runner", Vec3::One(), look.outfit}));
    GameObject& extra = Hidden(
        Shape(e, model, std::string(look.name) + ".Extra", look.accessory, look.accessoryAt));
    // The body goes first and the accessory second, in the order of the Outfit's fields. Both are
    // hidden, so building the outfits shows none of them.
    return {body, extra};
}

void Outfits(engine::Engine& e, GameObject& model, PlayerBehaviorController& runner) {
    // Entry i is filled from kSkinLooks[i], in the same order as the waiting figures' outfits; a
    // new skin needs a place in both lists and in the table.
    Outfit* outfits[kSkinCount] = {&runner.belowNormalOutFit, &runner.normalOutFit,
                                   &runner.belowRichOutFit,   &runner.richOutFit,
                                   &runner.busniessOutFit,    &runner.billingOutFit};
    for (int skin = 0; skin < kSkinCount; ++skin)
        *outfits[skin] = RunnerOutfit(e, model, kSkinLooks[static_cast<std::size_t>(skin)]);
}

void Model(engine::Engine& e, GameObject& root) {
    GameObject& model = Part(e, &root, "Model");
    auto& animator = model.AddComponent<engine::Animator>();
    Parameters(animator);
    auto& runner = model.AddComponent<PlayerBehaviorController>();
    runner.anim = animator;
    Outfits(e, model, runner);
    GameObject& hair = Hair(e, model, runner);
    auto& motion = model.AddComponent<RunnerMotion>();
    motion.animator = animator;
    motion.confetti = Confetti(e, hair);
}

// A small burst at the head for a pick-up, found by name by the scene's builder.
void PickupBurst(engine::Engine& e, GameObject& root, const char* name, engine::Color colour,
                 int count, float gravity) {
    auto& burst = Part(e, &root, name, {0, 2.0f, 0.2f}).AddComponent<engine::ParticleSystem>();
    burst.startColor = colour;
    burst.startSpeed = 2.5f;
    burst.coneAngle = 70;
    burst.startLifetime = 0.5f;
    burst.startSize = 0.1f;
    burst.gravityModifier = gravity;
    burst.bursts = {{0, count}};
}

}  // namespace

engine::Camera& BuildRunCamera(engine::Engine& e) {
    // From a height of 4.2 with a tilt of 22 degrees, the middle of the view meets the ground
    // about 10.4 ahead of the camera, some 3.9 in front of a runner at z 0.
    GameObject& eye = Part(e, nullptr, "RunCamera", {0, 4.2f, -kCameraBehind});
    eye.GetTransform().SetLocalEulerAngles({22, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.backgroundColor = palette::kSky;
    camera.fieldOfView = 60;
    return camera;
}

GameObject& BuildRunner(engine::Engine& e, engine::Camera& runCamera) {
    GameObject& root = Part(e, nullptr, "Player");
    root.tag = "Player";
    auto& controller = root.AddComponent<PlayerController>();
    controller.playerParent = root;
    controller.speedWalk.assign(std::begin(kStrides), std::end(kStrides));
    controller.camGame = runCamera;
    controller.CameraOfSet = {0, 0, kCameraBehind};
    auto& body = root.AddComponent<engine::BoxCollider>();
    body.size = kBody;
    body.center = {0, kBody.y / 2, 0};
    Model(e, root);  // the first child: the finale takes it over by that place
    // What the thief by the finish reacts to.
    TriggerBox(Part(e, &root, "CutSceneSensor"), "PlayCutScene", {0.3f, 0.5f, 0.3f}, {0, 1, 0});
    root.AddComponent<TriggerCaller>();
    auto& outcome = root.AddComponent<RunOutcome>();
    outcome.model = root.Child(0);
    outcome.camera = runCamera;
    auto& sparks = Part(e, &root, "HitSparks").AddComponent<engine::ParticleSystem>();
    sparks.startColor = palette::kDeadly;
    sparks.startSpeed = 5;
    sparks.startLifetime = 0.6f;
    sparks.gravityModifier = 0.8f;
    sparks.bursts = {{0, 40}};
    outcome.sparks = sparks;
    PickupBurst(e, root, "PickupSparkle", {0.55f, 0.95f, 0.6f, 1}, 18, -0.3f);
    PickupBurst(e, root, "HairSnip", palette::kStartHair, 14, 0.6f);
    root.AddComponent<RunFocus>();
    return root;
}

}  // namespace scenes::game
