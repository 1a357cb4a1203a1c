#pragma once
// Helpers for the track and finale tests: a running engine (from the engine tests' fixture) with
// the run's shared state put back to its launch values around each test, and builders for the
// scene pieces the track and the finale expect (an item slot with its appearances).
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/GameManager.h"
#include "game/run/Item.h"
#include "tests/engine/EngineTestSupport.h"

namespace run_test {

class TrackTest : public engine::test::EngineFixture {
  protected:
    TrackTest() { ResetRunState(); }
    ~TrackTest() override {
        ResetRunState();
        engine::Random::ClearScript();
    }

    static void ResetRunState() {
        GameManager::isControllerOn = false;
        GameManager::isGameOver = false;
        GameManager::probablity = 0;
        GameManager::minItemsPerPatch = 3;
        GameManager::maxItemsPerPatch = 8;
        GameManager::WinningThreshHold = 0;
        GameManager::canStartHidePath = false;
        GameManager::HideProbablity = 2;
        GameManager::finalPatchRuning = false;
        GameManager::CurrentMoney = 0;
    }

    // An item slot whose appearances are complete, so its first frame runs without errors.
    Item& ItemSlot(const std::string& name, engine::GameObject* parent) {
        engine::GameObject& root = Object(name, parent);
        Item& item = root.AddComponent<Item>();
        item.RichObj = Object(name + ".rich", &root);
        item.PoorObj = Object(name + ".poor", &root);
        for (int i = 0; i < 3; ++i)
            item.objects.emplace_back(Object(name + ".variant", &*item.RichObj));
        item.objects[2]->AddComponent<engine::MeshRenderer>();
        item.poorObjects.emplace_back(Object(name + ".bad", &*item.PoorObj));
        return item;
    }
};

}  // namespace run_test
