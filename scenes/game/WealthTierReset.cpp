#include "scenes/game/WealthTierReset.h"

#include "game/run/GameManager.h"

namespace scenes::game {

void WealthTierReset::OnCreated() {
    GameManager::welthStatus = welthStatus::Poor;
}

}  // namespace scenes::game
