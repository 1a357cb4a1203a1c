/*
 * Turns the current level number into a playable scene. The level's values are looked up once and
 * then spread over the tuning object, the track, the finale and the HUD's score. The runner and
 * the HUD are built separately and joined at the end, because the HUD's meter needs the runner and
 * the runner's outcome needs HUD parts.
 */
#include "scenes/game/GameScene.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/run/GameCompleteUIPanel.h"
#include "game/run/GroundManager.h"
#include "game/run/LevelManager.h"
#include "game/run/LevelNumber.h"
#include "game/run/RunMeter.h"
#include "game/run/RunOutcome.h"
#include "game/run/ScoreUpdate.h"
#include "game/run/WealthTierReset.h"
#include "scenes/game/EndPatch.h"
#include "scenes/game/LevelTable.h"
#include "scenes/game/Runner.h"
#include "scenes/game/SceneParts.h"
#include "scenes/game/StoryChapter.h"
#include "scenes/game/TrackPatches.h"
#include "scenes/game/hud/GameHud.h"

namespace scenes::game {
namespace {

// Copies the level's numbers into components on one root object and returns the LevelManager,
// which Track passes on to the end patch. For level number 3 that means 6 for the threshold, 5 for
// both chance bounds and 1.4 money per tier step.
LevelManager& Tuning(engine::Engine& e, const LevelValues& values) {
    engine::GameObject& level = Part(e, nullptr, "LevelManager");
    auto& tuning = level.AddComponent<LevelManager>();
    tuning.threshHoldPerLevel = values.threshHoldPerLevel;
    tuning.maxRichProbablity = values.maxRichProbablity;
    tuning.minRichProbablity = values.minRichProbablity;
    level.AddComponent<WealthTierReset>().moneyPerTierStep = values.moneyPerTierStep;
    return tuning;
}

// Looks up a particle effect by its child's name. A runner without such a child gives an empty
// reference, so renaming the child drops the burst without an error here.
engine::Ref<engine::ParticleSystem> BurstOf(engine::GameObject& runner, const char* name) {
    engine::GameObject* host = runner.FindChild(name);
    return host ? host->GetComponent<engine::ParticleSystem>() : nullptr;
}

void Track(engine::Engine& e, const LevelValues& values, LevelManager& tuning) {
    engine::GameObject& track = Part(e, nullptr, "Track");
    auto& builder = track.AddComponent<GroundManager>();
    // The builder's own object is also the parent it is given for the patches.
    builder.PatchParent = track;
    builder.Patches = TrackPatchTemplates(values.softWalls ? Walls::Soft : Walls::Deadly);
    builder.endPatch = EndPatchTemplate(values.finale, tuning);
    builder.patchLength = kPatchLength;
    builder.maxNumberOfPatches = kLongestTrack;
    BuildStartApron(e);
}

}  // namespace

void BuildGameScene(engine::Engine& e) {
    const LevelValues values = ValuesForLevel(LevelNumber::Current());
    LevelManager& tuning = Tuning(e, values);
    engine::Camera& camera = BuildRunCamera(e);
    engine::GameObject& runner = BuildRunner(e, camera);
    Track(e, values, tuning);
    const hud::GameHud hud = hud::BuildGameHud(e);
    hud.scoreUpdate->coinsPerPoint = values.coinsPerPoint;
    hud.meter->camera = camera;
    hud.meter->target = runner;
    hud.meter->gainBurst = BurstOf(runner, "PickupSparkle");
    hud.meter->snip = BurstOf(runner, "HairSnip");
    // Dereferenced unchecked: BuildRunner has to put a RunOutcome on the runner itself.
    auto& outcome = *runner.GetComponent<RunOutcome>();
    outcome.flash = *hud.hitFlash;
    outcome.headline = *hud.lossHeadline;
    outcome.card = hud.resultPanel->Object();
    AddStoryChapterIfDue(e, runner);
}

void RegisterGameScene(engine::SceneRegistry& registry) {
    registry.Add(kGameScene, BuildGameScene);
}

}  // namespace scenes::game
