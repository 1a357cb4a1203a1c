#include "game/run/Ground.h"

#include "engine/Random.h"
#include "game/run/GameManager.h"

namespace {

constexpr int kDrawBound = 100;

}  // namespace

void Ground::OnFirstFrame() {
    StartRoutine(HideSide());
}

engine::Routine Ground::HideSide() {
    // 1.
    if (!GameManager::canStartHidePath) co_return;
    // 2. 3. a side is hidden with a chance of HideProbablity in 10
    co_await engine::NextFrame{};
    const int a = engine::Random::Range(0, kDrawBound);
    if (a % 10 >= GameManager::HideProbablity) co_return;
    // 4. 5. which side: an even draw hides the left one
    co_await engine::NextFrame{};
    const int b = engine::Random::Range(0, kDrawBound);
    (b % 2 == 0 ? LeftPath : RightPatch)->SetActive(false);
}
