/*
 * Overwrites two static values, which outlive a scene, when the component is created.
 */
#include "scenes/game/WealthTierReset.h"

#include "game/run/GameManager.h"
#include "game/run/WealthTier.h"

namespace scenes::game {

void WealthTierReset::OnCreated() {
    GameManager::welthStatus = welthStatus::Poor;
    WealthTier::moneyPerStep = moneyPerTierStep;
}

}  // namespace scenes::game
