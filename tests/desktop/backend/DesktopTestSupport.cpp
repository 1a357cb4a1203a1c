/*
 * Loads a PNG for pixel checks in the desktop tests, turning the file's bytes into RGBA rows that
 * run from the top down.
 */
#include "tests/desktop/backend/DesktopTestSupport.h"

#include <fstream>
#include <iterator>

#include "platform/net/StbImage.h"

namespace desktop_test {

// Read whole, then decoded from memory: the game's decoder is built without file access.
Png ReadPng(const std::string& path) {
    Png png;
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    int channels = 0;
    unsigned char* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                                static_cast<int>(bytes.size()), &png.width,
                                                &png.height, &channels, 4);
    // A missing or undecodable file leaves rgba empty, and Png::At does no bounds check, so
    // callers must check the size first.
    if (!data) return png;
    png.rgba.assign(data, data + static_cast<std::size_t>(png.width) *
                                     static_cast<std::size_t>(png.height) * 4);
    stbi_image_free(data);
    return png;
}

}  // namespace desktop_test
