/*
 * Overwrites the static tier and step size, which outlive a scene.
 */
#include "game/run/WealthTierReset.h"

#include "game/run/GameManager.h"
#include "game/run/WealthTier.h"

void WealthTierReset::OnCreated() {
    GameManager::welthStatus = welthStatus::Poor;
    WealthTier::moneyPerStep = moneyPerTierStep;
}
