/*
 * Owns SDL's video subsystem, one window and its GL context as a unit: the constructor acquires
 * them in that order and the destructor releases them in reverse. The sizes are asked of SDL on
 * each call, so they follow a resize. Drawing goes to the back buffer and appears with Swap.
 */
#include "platform/sdl/SdlWindow.h"

#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/Log.h"
#include "platform/gles/DriverAllocations.h"

namespace platform::sdl {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}
}  // namespace

SdlWindow::SdlWindow(const std::string& title, int width, int height, bool visible) {
    const gles::DriverAllocations driver;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) Fail("No video");
    // The attributes must be set before SDL_CreateWindow, because the window's pixel format is
    // chosen from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    // A constructor that throws never reaches its destructor, so each failure branch releases by
    // hand what was acquired before it.
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("No window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("No OpenGL ES 3.0 context");
    }
    // Vsync where it is offered; some drivers (Xvfb) refuse, which only costs a little CPU.
    if (SDL_GL_SetSwapInterval(1) != 0) SDL_ClearError();
    // glGetString needs a current context; SDL_GL_CreateContext has just made this one current.
    engine::Log::Info(std::string("Renderer: ") +
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + ", " +
                      reinterpret_cast<const char*>(glGetString(GL_VERSION)));
}

SdlWindow::~SdlWindow() {
    const gles::DriverAllocations driver;
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

// In window coordinates, the unit of mouse events: at a display scale of 2, a 540 by 960 window
// has a drawable of 1080 by 1920.
void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

}  // namespace platform::sdl

namespace platform::sdl {

void SdlWindow::Swap() const {
    // The first swap sets up the driver's presentation buffers.
    const gles::DriverAllocations driver;
    SDL_GL_SwapWindow(window_);
}

}  // namespace platform::sdl
