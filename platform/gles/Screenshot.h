#pragma once
// Saves the frame just drawn (the back buffer, before the swap) as a PNG file.
#include <string>

namespace platform::gles {

// False (with the reason logged) when the file cannot be written.
bool SaveScreenshot(const std::string& path, int width, int height);

}  // namespace platform::gles
