/*
 * Answers each collision callback with one fixed sound, whatever was hit.
 */
#include "game/presentation/colide.h"

#include "game/presentation/SoundManager.h"

void colide::OnCollisionEntered2D(const engine::Collision2D& /*collision*/) {
    SoundManager::Instance->PlayOtherSound(kBallCollisionSound);
}
