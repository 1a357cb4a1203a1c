#include "game/run/GroundPatch.h"

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/run/GameManager.h"

namespace {

constexpr int kSlotDrawBound = 500;

}  // namespace

void GroundPatch::OnEnabled() {
    StartRoutine(PlaceItems(
        engine::Random::Range(GameManager::minItemsPerPatch, GameManager::maxItemsPerPatch)));
}

engine::Routine GroundPatch::PlaceItems(int rand) {
    const int n = static_cast<int>(allItems.size());
    // 1. From whichever end is nearer: with rand at most half of n hide all and show rand, else
    //    show all and hide n - rand.
    const int d = n - rand;
    const int k = d < rand ? d : rand;
    const bool v = d >= rand;
    // 2.
    for (const auto& item : allItems) item->Object().SetActive(!v);
    // 3.
    co_await engine::NextFrame{};
    // 4. one attempt per frame; an attempt on an item already as wanted does not count
    for (int switched = 0; switched < k;) {
        co_await engine::NextFrame{};
        if (TrySwitch(v, engine::Random::Range(0, kSlotDrawBound))) ++switched;
    }
}

// Tests the item's effective state but writes its own flag: an item below a hidden side stays
// effectively hidden, so it can be shown (and counted) again, and is never picked for hiding.
bool GroundPatch::TrySwitch(bool show, int draw) {
    engine::GameObject& object =
        engine::At(allItems, draw % static_cast<int>(allItems.size()))->Object();
    if (object.ActiveInHierarchy() == show) return false;
    object.SetActive(show);
    return true;
}
