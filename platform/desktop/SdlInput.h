#pragma once
// The desktop window's events as the input mapper's pointer, fingers and keys.
#include <SDL.h>

#include "platform/desktop/InputMapper.h"

namespace platform::desktop {

void HandleSdlEvent(InputMapper& input, const SDL_Event& event, const PixelMapping& mapping);

}  // namespace platform::desktop
