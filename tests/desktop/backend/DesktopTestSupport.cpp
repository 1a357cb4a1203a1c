/*
 * Decodes an image file with stb_image into a Png that owns its pixels, four bytes each even when
 * the file has no alpha.
 */
#include "tests/desktop/backend/DesktopTestSupport.h"

#include <stb_image.h>

namespace desktop_test {

Png ReadPng(const std::string& path) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &png.width, &png.height, &channels, 4);
    // A failed load returns with rgba empty, so callers check the size before At.
    if (!data) return png;
    png.rgba.assign(data, data + static_cast<std::size_t>(png.width) *
                                     static_cast<std::size_t>(png.height) * 4);
    stbi_image_free(data);
    return png;
}

}  // namespace desktop_test
