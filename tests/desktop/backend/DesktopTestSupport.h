#pragma once
// Helpers for the desktop tests that open a real window: the offscreen video driver when there is
// no X display (so the tests run on a bare build machine too), and PNG reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace desktop_test {

inline void UseOffscreenVideoWithoutDisplay() {
    const char* display = std::getenv("DISPLAY");
    if ((!display || !*display) && !std::getenv("SDL_VIDEODRIVER"))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Tests never need a sound card; the backend falls back to the dummy driver anyway.
    if (!std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
}

struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    struct Pixel {
        int r, g, b;
    };
    // x from the left, y from the top.
    [[nodiscard]] Pixel At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)) *
                              4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    template <class Pred>
    [[nodiscard]] int Count(Pred&& pred) const {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
};

[[nodiscard]] Png ReadPng(const std::string& path);

}  // namespace desktop_test
