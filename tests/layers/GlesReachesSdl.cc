// Must not compile: the renderer shared by both window backends knows no SDL.
#include "platform/gles/UiTree.h"
#include "platform/sdl/SdlWindow.h"
