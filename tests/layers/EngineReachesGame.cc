// Must not compile: the engine knows nothing of the game built on it.
#include "engine/Engine.h"
#include "game/run/GameManager.h"
