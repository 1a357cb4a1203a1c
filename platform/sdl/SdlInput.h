#pragma once
// The desktop window's events as the engine's input events: the left mouse button is the primary
// pointer, fingers are fingers, and the keys the game knows are keys (the phone's back key is
// escape). Everything else, key repeats included, is nothing to the game.
#include <SDL.h>

#include <optional>

#include "engine/InputEvent.h"
#include "platform/gles/InputMapper.h"

namespace platform::sdl {

[[nodiscard]] std::optional<engine::InputEvent> FromSdlEvent(const SDL_Event& event,
                                                             const gles::PixelMapping& mapping);

}  // namespace platform::sdl
