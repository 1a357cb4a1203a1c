#include "engine/tween/TweenManager.h"
namespace engine {
void TweenManager::Advance(float) {}
}  // namespace engine
