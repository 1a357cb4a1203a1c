#include "scenes/game/EndPatch.h"

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/run/Anti.h"
#include "game/run/FinalPatch.h"
#include "game/run/FinalSection.h"
#include "game/run/LevelManager.h"
#include "game/run/ThiefAI.h"
#include "scenes/game/FinaleFigure.h"
#include "scenes/game/Palette.h"
#include "scenes/game/SceneParts.h"

namespace scenes::game {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kRoadWidth = 3.7f;
constexpr float kLength = 46;
constexpr float kWayEnd = 40;
constexpr float kFigureX = 1.45f;
constexpr float kWalkSeconds = 7;

// The end patch's pieces while it is built.
struct EndParts {
    GameObject& root;
    FinalPatch& patch;
    GameObject& carrier;
    FinalSection& section;
};

void Road(engine::Engine& e, GameObject& root) {
    // Shapes are placed by their centre: half of 46 makes the road run from 0 to 46, and a height
    // of -0.05 puts the top of the 0.1 thick box at 0, the level the runner and the figures stand
    // on.
    Shape(e, root, "Road", {"box", {kRoadWidth, 0.1f, kLength}, palette::kRoad},
          {0, -0.05f, kLength / 2});
    for (float x : {-kRoadWidth / 2, kRoadWidth / 2})
        Shape(e, root, "Edge", {"box", {0.08f, 0.03f, kLength}, palette::kRoadEdge},
              {x, 0.01f, kLength / 2});
}

// A chequered line and the trigger the runner meets.
void FinishLine(engine::Engine& e, GameObject& root) {
    GameObject& line = Part(e, &root, "Finish", {0, 0, kFinishZ});
    constexpr int kSquares = 10;
    // Ten squares fill the width exactly: 3.7 / 10 = 0.37 each. The first is centred at -1.85 +
    // 0.185 = -1.665, and the two rows lie 0.185 before and behind the line.
    const float square = kRoadWidth / kSquares;
    for (int i = 0; i < kSquares; ++i)
        for (int row = 0; row < 2; ++row) {
            // Column plus row alternates in both directions, so neighbours differ in colour.
            const bool dark = (i + row) % 2 == 0;
            Shape(e, line, "Square",
                  {"box", {square, 0.03f, square}, dark ? palette::kFinish : palette::kRoadEdge},
                  {-kRoadWidth / 2 + square * (static_cast<float>(i) + 0.5f), 0.02f,
                   square * (static_cast<float>(row) - 0.5f)});
        }
    // The box is 2 high with its centre at 1, so it stands on the road, and it spans the full
    // width, so the runner cannot pass beside it on the road.
    TriggerBox(line, "Finish", {kRoadWidth, 2, 0.3f}, {0, 1, 0});
}

// A thief beside the road before the finish: a runner that brushes past on the right gets
// grabbed at (the animation shows it; the run goes on).
void Thief(engine::Engine& e, GameObject& root) {
    GameObject& thief = Part(e, &root, "Thief", {2.5f, 0, kFinishZ - 4});
    // Turned to face across the road, which also swaps the width and depth of the trigger below.
    thief.GetTransform().SetLocalEulerAngles({0, -90, 0});
    Shape(e, thief, "Body", {"figure", Vec3::One(), {0.30f, 0.30f, 0.34f, 1}});
    thief.AddComponent<engine::Animator>().AddParameter("Grab",
                                                        engine::AnimatorParameterType::Bool);
    thief.AddComponent<Anti>();
    thief.AddComponent<ThiefAI>();
    auto& reach = thief.AddComponent<engine::BoxCollider>();
    reach.isTrigger = true;
    // The road ends at x = 1.85, so the box covers the outer 0.75 of its right side and leaves the
    // rest of the road free.
    reach.size = {1.0f, 2, 2.8f};  // turned: 2.8 across the road, up to x = 1.1
    reach.center = {0, 1, 0};
}

// The stripes of the final way, hidden until the section has painted them.
void Stripes(engine::Engine& e, const EndParts& p, int count, float from, float to) {
    // From 20 to 40 with 10 stripes, each gets 2 units and the centres lie at 21, 23 and so on up
    // to 39. The box takes 92 percent of that, 1.84, so a gap of 0.16 shows between stripes. With
    // a count of 0 the loop does not run and the quotient is not used.
    const float length = (to - from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float z = from + length * (static_cast<float>(i) + 0.5f);
        GameObject& stripe =
            Shape(e, p.root, "Stripe" + std::to_string(i),
                  {"box", {kRoadWidth - 0.2f, 0.04f, length * 0.92f}}, {0, 0.02f, z});
        // Added from near to far, so the position in the list is also the order along the road.
        p.section.Objects.emplace_back(Hidden(stripe));
    }
}

void Figures(engine::Engine& e, const EndParts& p, int count, float from, float to) {
    // One more gap than figures keeps them off both ends: 5 figures between 10 and 40 are 5 apart,
    // at 15, 20, 25, 30 and 35.
    const float gap = (to - from) / static_cast<float>(count + 1);
    for (int i = 0; i < count; ++i) {
        // Sides alternate, starting on the left, and the last argument tells the figure which side
        // it is on.
        const bool left = i % 2 == 0;
        BuildWaitingFigure(e, p.root, {left ? -kFigureX : kFigureX, 0, from + gap * (i + 1)},
                           !left);
    }
}

// Covers two kinds of effect: a looping one that starts by itself and emits slowly at a steady
// rate, and a single burst of 60 that waits until it is played.
engine::ParticleSystem& Effect(engine::Engine& e, GameObject& parent, const char* name, Vec3 at,
                               engine::Color colour, bool looping) {
    GameObject& host = Part(e, &parent, name, at);
    auto& effect = host.AddComponent<engine::ParticleSystem>();
    effect.startColor = colour;
    effect.loop = looping;
    effect.playOnAwake = looping;
    effect.startSpeed = looping ? 1.5f : 6.0f;
    effect.gravityModifier = looping ? 0.1f : 0.6f;
    effect.startLifetime = looping ? 0.8f : 1.6f;
    if (looping)
        effect.rateOverTime = 20;
    else
        effect.bursts = {{0, 60}};
    return effect;
}

// The carrier: its trigger meets the figures, its first child is the finale camera.
GameObject& Carrier(engine::Engine& e, GameObject& root, float startZ) {
    GameObject& carrier = Part(e, &root, "FinalWay", {0, 0, startZ});
    auto& box = carrier.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    // Slightly wider than the road, it reaches 2.05 to each side and so meets the figures, which
    // stand 1.45 from the middle.
    box.size = {kRoadWidth + 0.4f, 2, 0.6f};
    box.center = {0, 1, 0};
    // Far enough behind and above that the figures beside the runner stay inside a portrait view.
    GameObject& eye = Part(e, &carrier, "FinaleCamera", {0, 4.6f, -8.5f});
    eye.GetTransform().SetLocalEulerAngles({19, 0, 0});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.backgroundColor = palette::kSky;
    camera.fieldOfView = 55;
    camera.depth = 1;
    // Starts disabled, so that building the patch does not change the view while the run is still
    // going on.
    camera.SetEnabled(false);
    return carrier;
}

EndParts Begin(engine::Engine& e, GameObject* parent) {
    GameObject& root = Part(e, parent, "EndPatch");
    Road(e, root);
    FinishLine(e, root);
    Thief(e, root);
    auto& patch = root.AddComponent<FinalPatch>();
    // The whole way in seven seconds rather than ten: a short walk (a poor run) is soon over, and
    // the cheer and the card follow it without a long stand on the first stripes.
    patch.timeToComplete = kWalkSeconds;
    GameObject& carrier = Carrier(e, root, patch.StartYPose);
    auto& section = carrier.AddComponent<FinalSection>();
    return {root, patch, carrier, section};
}

void Wire(engine::Engine& e, const EndParts& p) {
    p.section.gradient = palette::Rainbow();
    // The patch and the section refer to each other, so both must exist before either link can be
    // set.
    p.section.patch = p.patch;
    p.patch.section = p.section;
    p.patch.objectMove = p.carrier;
    // Not on the carrier: its children are the camera and, later, the runner.
    p.patch.winParticles = {
        Effect(e, p.root, "Sparkle", {0, 0.3f, p.patch.StartYPose}, {1, 1, 1, 1}, true),
        Effect(e, p.root, "Confetti", {0, 2.5f, kWayEnd + 1}, {1.0f, 0.75f, 0.3f, 1}, false)};
    // Two units past the last stripe. The confetti above comes out one unit nearer to the runner
    // and 2.5 up.
    const Couple couple = BuildCouple(e, p.root, {0, 0, kWayEnd + 2});
    p.patch.cuple = *couple.root;
    p.patch.cloths = couple.cloths;
    // Attached to the couple's root, so the hearts follow the couple if it moves.
    p.patch.goodParticle = {
        Effect(e, *couple.root, "Hearts", {0, 2, 0}, {0.98f, 0.45f, 0.65f, 1}, false)};
}

}  // namespace

engine::Template EndPatchTemplate(FinaleValues values, engine::Ref<LevelManager> levelManager) {
    // Values and level manager are captured by copy because the template can run long after this
    // function has returned, and more than once.
    return {[values, levelManager](engine::Engine& e, GameObject* parent) -> GameObject& {
        const EndParts p = Begin(e, parent);
        p.section.levelManager = levelManager;
        // Stripes reach to the end of the painted way, while the figures stop at the patch's own
        // `EndYPose`; both start where the carrier does.
        Stripes(e, p, values.stripes, p.patch.StartYPose, kWayEnd);
        Figures(e, p, values.figures, p.patch.StartYPose, p.patch.EndYPose);
        Wire(e, p);
        return p.root;
    }};
}

}  // namespace scenes::game
