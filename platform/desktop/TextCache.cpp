/*
 * Renders a string twice, once plain and once with a font set to draw outlines, and keeps both
 * textures under one key. A lookup goes through the texture map first, then the fonts of that
 * size, then rendering and upload. Each hit stamps the entry with the current frame, and EndFrame
 * uses the stamp to drop entries that have gone unused. The GL context must be current for
 * uploads, for EndFrame and for destruction.
 */
#include "platform/desktop/TextCache.h"

#include <algorithm>

#include "engine/Log.h"

namespace platform::desktop {

namespace {
constexpr long kKeepFrames = 30;
constexpr int kMaxPixelSize = 400;
constexpr int kMaxWrap = 8192;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Integer division, at least one pixel: size 40 gives 2, size 10 gives 0 and is raised to 1.
int OutlineWidth(int pixelSize) {
    return std::max(1, pixelSize / 14);
}

SurfacePtr Render(TTF_Font* font, const std::string& text, int wrap, TextWrapAlign align) {
    TTF_SetFontWrappedAlign(font, align == TextWrapAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextWrapAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                  : TTF_WRAPPED_ALIGN_CENTER);
    const SDL_Color white{255, 255, 255, 255};
    const SurfacePtr raw(
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrap)));
    if (!raw) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, which is what the
    // upload tells GL to read.
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ABGR8888, 0));
}
}  // namespace

TextCache::TextCache(std::string fontPath) : fontPath_(std::move(fontPath)) {
    ttfReady_ = TTF_WasInit() > 0 || TTF_Init() == 0;
    if (!ttfReady_) engine::Log::Error(std::string("Text rendering is off: ") + TTF_GetError());
}

TextCache::~TextCache() {
    // Fonts have to be closed before SDL_ttf shuts down, so the quit comes last.
    textures_.clear();
    for (auto& [size, pair] : fonts_) {
        if (pair.fill) TTF_CloseFont(pair.fill);
        if (pair.outline) TTF_CloseFont(pair.outline);
    }
    if (ttfReady_) TTF_Quit();
}

TextCache::FontPair& TextCache::Font(int pixelSize) {
    // The entry stays even when opening fails, so a size that could not be opened is not tried
    // again.
    auto [it, fresh] = fonts_.try_emplace(pixelSize);
    if (fresh && ttfReady_) {
        it->second.fill = TTF_OpenFont(fontPath_.c_str(), pixelSize);
        it->second.outline = TTF_OpenFont(fontPath_.c_str(), pixelSize);
        if (it->second.outline) TTF_SetFontOutline(it->second.outline, OutlineWidth(pixelSize));
        if ((!it->second.fill || !it->second.outline) && !fontMissingLogged_) {
            fontMissingLogged_ = true;
            engine::Log::Error("The font " + fontPath_ + " could not be opened: " + TTF_GetError());
        }
    }
    return it->second;
}

GlTexture TextCache::Upload(SDL_Surface* surface) {
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows may be padded: upload them one pitch apart.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 surface->pixels);
    // Unpack settings are context-wide; a row length left here would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // There are no mipmaps, and GL's default minifying filter would need them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                  TextWrapAlign align) {
    if (text.empty() || !ttfReady_) return nullptr;
    // Clamped before the key is built, so sizes 400 and 500 share one entry.
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    wrapWidth = std::clamp(wrapWidth, 1, kMaxWrap);
    const auto key = std::make_tuple(pixelSize, wrapWidth, static_cast<int>(align), text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    FontPair& font = Font(pixelSize);
    if (!font.fill || !font.outline) return nullptr;
    SurfacePtr fill = Render(font.fill, text, wrapWidth, align);
    SurfacePtr outline = Render(font.outline, text, wrapWidth, align);
    if (!fill || !outline) return nullptr;
    TextTexture entry;
    entry.fill = Upload(fill.get());
    entry.outline = Upload(outline.get());
    entry.width = fill->w;
    entry.height = fill->h;
    entry.outlinePad = OutlineWidth(pixelSize);
    entry.lastUsed = frame_;
    // Map entries do not move when others are added, so the pointer holds until EndFrame drops
    // this entry.
    return &textures_.emplace(key, std::move(entry)).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    // Text last used in frame 10 survives while the counter is at most 40 and goes when it reaches
    // 41.
    std::erase_if(textures_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace platform::desktop
