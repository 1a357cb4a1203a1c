#pragma once
// The browser's text rasterizer: stb_truetype over the font file bundled with the page, laid out by
// the rules of gles::TextRasterizer (those of the desktop's SDL2_ttf): the font's em is the pixel
// size, lines are a line skip apart, long lines wrap at their last fitting space, an outline grows
// the bitmap on every side. A missing font is logged once and draws nothing.
#include <memory>
#include <string>

#include "platform/gles/TextCache.h"

namespace platform::web {

[[nodiscard]] std::unique_ptr<gles::TextRasterizer> MakeStbRasterizer(const std::string& fontPath);

}  // namespace platform::web
