#pragma once
// A level reduced to the runner: the run camera; the runner's root with its controller, its
// collider and the TriggerCaller; the character model as the root's first child, with an outfit
// per skin, two body parts worn with every outfit and three hair strands; and the finale, which
// takes the runner over at the finish. The sound manager comes from the first scene, as in the
// game. Items are made on demand right at the runner, so the next frame's physics step delivers
// their contact through the TriggerCaller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "game/run/CollectableItem.h"
#include "game/run/FinalPatch.h"
#include "game/run/GameManager.h"
#include "game/run/Item.h"
#include "game/run/PlayerBehaviorController.h"
#include "game/run/PlayerController.h"
#include "game/run/TriggerCaller.h"
#include "platform/headless/RecordingVibrator.h"
#include "scenes/SoundManagerObject.h"
#include "tests/engine/EngineTestSupport.h"

namespace run_test {

inline constexpr float kPoorSpeed = 1.5f;  // step distance of the first wealth tier
inline constexpr int kSkins = 6;

class RunnerFixture : public ::testing::Test {
  protected:
    static constexpr double kFrame = 1.0 / 60.0;

    RunnerFixture() {
        ResetRunState();
        auto vibrator = std::make_unique<platform::RecordingVibrator>(engine.GetTime());
        vibrations = vibrator.get();
        engine.device.vibrator = std::move(vibrator);
        engine.Scenes().Add("Boot", scenes::BuildSoundManager);
        engine.Scenes().Add("Game", [this](engine::Engine& e) { BuildLevel(e); });
        engine.LoadSceneNow("Boot");
    }

    // The flags and tuning a level starts with once level tuning and the HUD have run.
    static void ResetRunState() {
        GameManager::isControllerOn = true;
        GameManager::isGameOver = false;
        GameManager::finalPatchRuning = false;
        GameManager::welthStatus = welthStatus::Poor;
        GameManager::amountPerItem = 1;
        GameManager::WinningThreshHold = 500;
        GameManager::CurrentMoney = 0;
    }

    void LoadLevel() { engine.LoadSceneNow("Game"); }
    void Frames(int n, double step = kFrame) {
        for (int i = 0; i < n; ++i) engine.Tick(step);
    }
    [[nodiscard]] double Now() { return engine.GetTime().Now(); }

    // The pointer, at a fraction of the screen's width from the left.
    void Hold(float xFraction = 0.5f) {
        engine.input.pointerHeld = true;
        engine.input.pointerPosition = {xFraction * static_cast<float>(engine.screen.width), 960};
    }
    void Release() { engine.input.pointerHeld = false; }

    [[nodiscard]] engine::Vec3 RootPosition() const { return root->GetTransform().Position(); }

    // An item whose trigger object carries `tag`, placed on the runner; its contact comes with the
    // next frame. The Item stays switched off so that it keeps the kind and colour given here.
    engine::GameObject& MakeItem(const std::string& tag, RichItemType type = RichItemType::Shampoo,
                                 engine::Color color = {}) {
        engine::GameObject& item = engine.CreateObject("Item");
        item.GetTransform().SetPosition(root->GetTransform().Position());
        auto& info = item.AddComponent<Item>();
        info.richItemType = type;
        info.HairColor = color;
        info.SetEnabled(false);
        engine::GameObject& trigger = engine.CreateObject("Trigger", &item);
        trigger.tag = tag;
        trigger.AddComponent<engine::BoxCollider>().isTrigger = true;
        trigger.AddComponent<CollectableItem>().parent = item;
        return item;
    }
    // MakeItem, then the frame that delivers its contact.
    engine::GameObject& Meet(const std::string& tag, RichItemType type = RichItemType::Shampoo,
                             engine::Color color = {}) {
        engine::GameObject& item = MakeItem(tag, type, color);
        Frames(1);
        return item;
    }

    void SetStrands(const std::vector<float>& lifetimes) {
        for (std::size_t i = 0; i < strands.size(); ++i) strands[i]->lifetime = lifetimes.at(i);
    }
    [[nodiscard]] std::vector<float> Strands() const {
        std::vector<float> out;
        for (const auto* s : strands) out.push_back(s->lifetime);
        return out;
    }

    // Vibration requests that went through so far.
    [[nodiscard]] std::size_t Pulses() const { return vibrations->Count(); }
    [[nodiscard]] std::vector<std::string> Errors() const { return log.Errors(); }

    // Declared before the engine: the engine's teardown still writes to the log.
    engine::test::LogCapture log;
    engine::Engine engine;
    platform::RecordingVibrator* vibrations = nullptr;

    // the level's objects, set by each load
    engine::Camera* camera = nullptr;
    engine::GameObject* root = nullptr;
    PlayerController* controller = nullptr;
    FinalPatch* finale = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
    PlayerBehaviorController* runner = nullptr;
    std::vector<engine::GameObject*> outfits;    // one piece per skin, children of the model
    std::vector<engine::GameObject*> bodyParts;  // worn with every outfit
    std::vector<engine::TrailRenderer*> strands;
    engine::MaterialRef hair;

  private:
    void BuildLevel(engine::Engine& e) {
        engine::GameObject& cam = e.CreateObject("RunCamera");
        cam.GetTransform().SetPosition({0, 4, -6});
        camera = &cam.AddComponent<engine::Camera>();

        root = &e.CreateObject("Player");
        controller = &root->AddComponent<PlayerController>();
        controller->playerParent = *root;
        controller->speedWalk = {kPoorSpeed, 2, 2.5f, 3, 3.5f, 4, 4.5f};
        controller->camGame = *camera;
        controller->CameraOfSet = {0, 0, 6};

        auto& collider = root->AddComponent<engine::BoxCollider>();
        collider.isTrigger = true;
        collider.size = {0.6f, 1.8f, 0.6f};
        root->AddComponent<TriggerCaller>();
        BuildModel(e);

        // Only the part of the finale that the runner meets: it has room for any money and no
        // way to walk, so its sequence stops, logged, right after taking the runner over.
        finale = &e.CreateObject("EndPatch").AddComponent<FinalPatch>();
        finale->totalWayMoneyCount = 1e6f;
    }

    void BuildModel(engine::Engine& e) {
        model = &e.CreateObject("Model", root);
        animator = &model->AddComponent<engine::Animator>();
        animator->AddParameter("Speed", engine::AnimatorParameterType::Float);
        animator->AddParameter("Rich", engine::AnimatorParameterType::Float);
        animator->AddParameter("Win", engine::AnimatorParameterType::Trigger);
        runner = &model->AddComponent<PlayerBehaviorController>();
        runner->anim = *animator;
        outfits.clear();
        for (int s = 0; s < kSkins; ++s)
            outfits.push_back(&e.CreateObject("Outfit" + std::to_string(s), model));
        runner->belowNormalOutFit = {*outfits[0]};
        runner->normalOutFit = {*outfits[1]};
        runner->belowRichOutFit = {*outfits[2]};
        runner->richOutFit = {*outfits[3]};
        runner->busniessOutFit = {*outfits[4]};
        runner->billingOutFit = {*outfits[5]};
        bodyParts = {&e.CreateObject("Skin", model), &e.CreateObject("Hair", model)};
        runner->mustOnObjects = {*bodyParts[0], *bodyParts[1]};
        strands.clear();
        runner->trails.clear();
        for (int i = 0; i < 3; ++i) {
            auto& strand = e.CreateObject("Strand" + std::to_string(i), bodyParts[1])
                               .AddComponent<engine::TrailRenderer>();
            strand.lifetime = 0.5f;
            strands.push_back(&strand);
            runner->trails.emplace_back(strand);
        }
        hair = engine::MakeMaterial({0.2f, 0.1f, 0.05f, 1}, "hair");
        runner->hairMat = hair;
        runner->CurrenthairColor = hair->color;
    }
};

}  // namespace run_test
