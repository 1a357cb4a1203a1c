#pragma once
// The SDL video subsystem, a resizable, high-DPI aware window and its OpenGL ES 3.0 context. Any
// failure throws with SDL's text, before the first frame.
#include <SDL.h>

#include <string>

namespace platform::sdl {

class SdlWindow {
  public:
    SdlWindow(const std::string& title, int width, int height, bool visible);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window* Get() const { return window_; }
    [[nodiscard]] Uint32 Id() const { return SDL_GetWindowID(window_); }
    // The window's size in pixels (larger than its size in points on a high-DPI screen).
    void DrawableSize(int& width, int& height) const;
    void WindowSize(int& width, int& height) const;
    void Swap() const;

  private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace platform::sdl
