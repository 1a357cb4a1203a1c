#pragma once
// Text turned into textures, white on transparent (the UI tints it), each with a soft outline
// texture drawn beneath. Textures are kept while they are drawn and dropped a few frames after
// their last use, so a steady frame makes none. The glyphs come from the platform's
// TextRasterizer (SDL2_ttf on the desktop, stb_truetype in the browser), which follow one set of
// layout rules.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gles/GlHandles.h"

namespace platform::gles {

struct TextTexture {
    GlTexture fill;
    GlTexture outline;
    int width = 0;  // pixels, fill and outline alike (the outline texture is padded to match)
    int height = 0;
    int outlinePad = 0;
    long lastUsed = 0;
};

enum class TextWrapAlign { Left, Center, Right };

// Tightly packed RGBA rows, top row first.
struct TextBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// The layout rules both rasterizers keep: lines break at the text's newlines and, where a line
// would be wider than the wrap width, at its last space that fits (a word wider than the line is
// broken between characters); each line is aligned within the widest line; lines are the font's
// line skip apart. An outline of `outline` pixels grows the bitmap by that much on every side.
class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    // Nothing when the text cannot be drawn (no font).
    [[nodiscard]] virtual std::optional<TextBitmap> Draw(const std::string& text, int pixelSize,
                                                         int wrapWidth, TextWrapAlign align,
                                                         int outline) = 0;
};

class TextCache {
  public:
    // The window backend's rasterizer (null: no text is drawn).
    explicit TextCache(std::unique_ptr<TextRasterizer> rasterizer);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` at `pixelSize`, wrapped to `wrapWidth` pixels; null for empty text.
    [[nodiscard]] const TextTexture* Get(const std::string& text, int pixelSize, int wrapWidth,
                                         TextWrapAlign align);
    // Drops textures not used for a few frames.
    void EndFrame();

  private:
    [[nodiscard]] static GlTexture Upload(const TextBitmap& bitmap);

    std::unique_ptr<TextRasterizer> rasterizer_;
    std::map<std::tuple<int, int, int, std::string>, TextTexture> textures_;
    long frame_ = 0;
};

}  // namespace platform::gles
