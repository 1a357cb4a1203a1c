#pragma once
// The desktop's text rasterizer: SDL2_ttf, whose wrapped rendering keeps the layout rules of
// gles::TextRasterizer. A missing font is logged once and draws nothing.
#include <memory>
#include <string>

#include "platform/gles/TextCache.h"

namespace platform::sdl {

[[nodiscard]] std::unique_ptr<gles::TextRasterizer> MakeTtfRasterizer(const std::string& fontPath);

}  // namespace platform::sdl
