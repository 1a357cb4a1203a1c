/*
 * Runs the finale as one coroutine, from the runner's arrival to the win pose. CallGameWin starts
 * it; the runner's money is turned by Walk into a distance and a time, and a tween then moves the
 * carrier that far. While the carrier moves, the section's trigger calls Spend for the figures it
 * meets, which relies on the runner found at the start of the sequence. The way's capacity must be
 * final before the sequence reads it.
 */
#include "game/run/FinalPatch.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"
#include "game/run/FinalSection.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/PlayerController.h"
#include "game/run/finalBody.h"

namespace {

constexpr double kSettleSeconds = 2;
constexpr float kFacingCamera = 180;  // degrees about the vertical axis

// Clamps to [0, 1]; a share that is no number (money 0 on a way that takes nothing) walks nowhere.
float Share(float share) {
    // For money 0 on capacity 0 the product is infinity times 0, which is NaN; both comparisons
    // below are false for it, so it would pass through unclamped.
    if (std::isnan(share)) return 0;
    return share < 0 ? 0 : (share > 1 ? 1 : share);
}

template <class T>
T& ComponentOn(engine::GameObject& object) {
    T* found = object.GetComponent<T>();
    if (!found)
        throw engine::NullReferenceError("The object " + object.name + " has no " +
                                         engine::TypeName<T>() + ".");
    return *found;
}

template <class T>
T& FindInScene(engine::Engine& engine) {
    T* found = engine.FindObjectOfType<T>();
    if (!found) throw engine::NullReferenceError("The scene has no " + engine::TypeName<T>() + ".");
    return *found;
}

}  // namespace

// ---- operations ----

void FinalPatch::CallGameWin() {
    StartRoutine(FinalSequence());
}

void FinalPatch::Spend(engine::GameObject& obj) {
    // The runner is looked up only in FinalSequence, so this may be called only after the finale
    // has started.
    player->LoseFinalhairs();
    ComponentOn<finalBody>(obj.Child(1)).giveHairs();
}

void FinalPatch::PlayAnimation(int index) {
    ComponentOn<engine::Animator>(*cuple).SetBool("AC_" + std::to_string(index), true);
}

void FinalPatch::GameWin() {
    for (const auto& particles : winParticles) particles->Play();
}

void FinalPatch::SetCloth(int index, int last) {
    for (const auto& particles : goodParticle) {
        particles->Stop();
        particles->Play();
    }
    // The old outfit is hidden before the new one is shown, so passing the same index twice leaves
    // it visible.
    const Cloths& old = engine::At(cloths, last);
    old.boy->SetActive(false);
    old.girl->SetActive(false);
    const Cloths& next = engine::At(cloths, index);
    next.boy->SetActive(true);
    next.girl->SetActive(true);
}

FinalWalk FinalPatch::Walk(float money) const {
    FinalWalk walk;
    // With the default fields, money 24 gives a share of 0.5, a target of 12 + 0.5 × 27 = 25.5 and
    // a walk of 5 seconds.
    walk.f = Share((1.0f / totalWayMoneyCount) * money);
    walk.target = StartYPose + walk.f * (EndYPose - StartYPose);
    walk.duration = walk.f * timeToComplete;
    return walk;
}

// ---- the sequence ----

engine::Routine FinalPatch::FinalSequence() {
    // 1. take over from the runner, or lose at the gate with more money than the way takes
    player = GetEngine().FindObjectOfType<PlayerBehaviorController>();
    GameManager::finalPatchRuning = true;  // before a missing runner stops the sequence
    const float money = static_cast<float>(player->currentPoint);
    // Money equal to the capacity still walks the whole way: with a capacity of 48, 48 wins and 49
    // loses.
    if (totalWayMoneyCount < money) {
        GameManager::CallGameOver();
        PlayAnimation(0);
        co_return;
    }
    const FinalWalk walk = Walk(money);
    engine::Log::Info(engine::FloatText(walk.target));
    PlayerController& controller = FindInScene<PlayerController>(GetEngine());
    engine::GameObject& model = controller.Object().Child(0);
    controller.camGame->SetEnabled(false);
    ComponentOn<engine::Camera>(section->Object().Child(0)).SetEnabled(true);
    model.SetParent(&*objectMove, true);
    // Changing the parent alone does not put the model on the carrier; zeroing its local position
    // does.
    model.GetTransform().SetLocalPosition({0, 0, 0});
    co_await engine::NextFrame{};

    // 2. walk
    engine::GameObject& walker = section->Object().Child(1);
    // Kept as a Ref, like the animator, because both are used again after the coroutine's waits.
    const engine::Ref<engine::GameObject> character = walker;
    const engine::Ref<engine::Animator> animator =
        ComponentOn<PlayerBehaviorController>(walker).anim;
    animator->SetFloat("Speed", 1);
    // Duration grows with distance, so the linear walk has the same speed for any money: 27 units
    // in 10 seconds, or 2.7 a second, by default.
    GetEngine()
        .Tweens()
        .MoveLocalZ(*objectMove, walk.target, walk.duration)
        .SetEase(engine::Ease::Linear)
        .Start();
    // Nothing signals the tween's end here; the sequence keeps in step by waiting exactly the
    // tween's duration.
    co_await engine::WaitSeconds{walk.duration};

    // 3. settle
    engine::At(winParticles, 0)->Stop();
    co_await engine::WaitSeconds{kSettleSeconds};

    // 4. won: turn to face the camera
    GameManager::CallOnGameWin();
    // Cleared after the win callbacks, so they still see the finale as running.
    GameManager::finalPatchRuning = false;
    animator->SetFloat("Speed", 0);
    character->GetTransform().SetLocalEulerAngles({0, kFacingCamera, 0});
    // Gives the stop and the turn a frame of their own before the win animation is triggered.
    co_await engine::NextFrame{};

    // 5.
    animator->SetTrigger("Win");
}
