/*
 * Reads the framebuffer back into memory, makes it opaque and writes it as a PNG, which needs a
 * current GL context.
 */
#include "platform/gles/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <vector>

#include "engine/Log.h"

namespace platform::gles {

bool SaveScreenshot(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        engine::Log::Error("No screenshot: the window has no pixels.");
        return false;
    }
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) *
                                      static_cast<std::size_t>(height) * 4);
    // Rows must be unpadded: at an alignment of 8, a row of 3 pixels (12 bytes) would take 16,
    // more than the buffer and the writer's stride allow for.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The frame is opaque: a stray alpha from blending must not make the picture see-through.
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 255;
    // GL returns the bottom row first, PNG starts at the top. The flip is a global switch of the
    // library, so it is set back afterwards.
    stbi_flip_vertically_on_write(1);
    const int ok = stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4);
    stbi_flip_vertically_on_write(0);
    if (!ok) {
        engine::Log::Error("The screenshot could not be written to " + path);
        return false;
    }
    engine::Log::Info("Screenshot saved to " + path);
    return true;
}

}  // namespace platform::gles
