#pragma once
// A decoded picture: what a web request for a picture yields and what an image widget shows.
#include <string>
#include <vector>

namespace engine {

// RGBA8, row 0 at the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    std::string name;
};

}  // namespace engine
