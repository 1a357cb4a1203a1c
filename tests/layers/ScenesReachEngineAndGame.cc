// Must compile: the same probe build reaches what the layer may use, so the refusals above are
// the layers' and not a broken probe.
#include "engine/Engine.h"
#include "game/run/GameManager.h"
#include "scenes/SceneList.h"
