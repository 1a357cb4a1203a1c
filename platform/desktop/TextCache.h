#pragma once
// Text turned into textures with SDL2_ttf, white on transparent (the UI tints it), each with a
// soft outline texture drawn beneath. Textures are kept while they are drawn and dropped a few
// frames after their last use, so a steady frame makes none.
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/GlHandles.h"

namespace platform::desktop {

struct TextTexture {
    GlTexture fill;
    GlTexture outline;
    int width = 0;  // pixels, fill and outline alike (the outline texture is padded to match)
    int height = 0;
    int outlinePad = 0;
    long lastUsed = 0;
};

enum class TextWrapAlign { Left, Center, Right };

class TextCache {
  public:
    // A missing font file leaves the cache without text (logged once); nothing is drawn then.
    explicit TextCache(std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of `text` at `pixelSize`, wrapped to `wrapWidth` pixels; null for empty text.
    [[nodiscard]] const TextTexture* Get(const std::string& text, int pixelSize, int wrapWidth,
                                         TextWrapAlign align);
    // Drops textures not used for a few frames.
    void EndFrame();

  private:
    struct FontPair {
        TTF_Font* fill = nullptr;
        TTF_Font* outline = nullptr;
    };
    FontPair& Font(int pixelSize);
    [[nodiscard]] static GlTexture Upload(SDL_Surface* surface);

    std::string fontPath_;
    bool ttfReady_ = false;
    bool fontMissingLogged_ = false;
    std::map<int, FontPair> fonts_;
    std::map<std::tuple<int, int, int, std::string>, TextTexture> textures_;
    long frame_ = 0;
};

}  // namespace platform::desktop
