/*
 * Plays one fixed event sound per collision through SoundManager::Instance, which must be live by
 * then.
 */
#include "game/presentation/balls/colide.h"

#include "game/presentation/audio/SoundManager.h"

void colide::OnCollisionEntered2D(const engine::Collision2D& /*collision*/) {
    SoundManager::Instance->PlayOtherSound(kBallCollisionSound);
}
