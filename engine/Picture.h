#pragma once
// A decoded picture: what a web request for a picture yields and what an image widget shows.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// RGBA8, row 0 at the top.
struct Picture {
    int width = 0;
    int height = 0;
    // Filled by whoever makes the picture, or by `painter` when the pixels are first asked for.
    mutable std::vector<unsigned char> pixels;
    std::string name;
    // A picture painted in code may wait to be painted until something reads its pixels: a run
    // that draws nothing (a scripted one) never pays for painting. Called once, with `pixels`.
    std::function<void(std::vector<unsigned char>&)> painter;

    // The pixels, painted first if they are to be painted and are not yet. Safe from any thread.
    [[nodiscard]] const std::vector<unsigned char>& Pixels() const {
        if (painter) {
            static std::mutex painting;
            std::lock_guard lock(painting);
            if (pixels.empty()) painter(pixels);
        }
        return pixels;
    }
};

}  // namespace engine
