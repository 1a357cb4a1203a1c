/*
 * Rasterizes each distinct text once, as a fill and an outline, and keeps both textures in a map
 * keyed by size, wrap width, alignment and string. Get stamps an entry with the current frame
 * number; EndFrame advances that number and erases entries whose stamp is too old, so nothing is
 * dropped unless it is called every frame.
 */
#include "platform/gles/TextCache.h"

#include <algorithm>
#include <utility>

namespace platform::gles {

namespace {
constexpr long kKeepFrames = 30;
constexpr int kMaxPixelSize = 400;
constexpr int kMaxWrap = 8192;

// At least one pixel, since the division rounds down: size 42 gives 3, size 10 would give 0 and
// gets 1.
int OutlineWidth(int pixelSize) {
    return std::max(1, pixelSize / 14);
}
}  // namespace

TextCache::TextCache(std::unique_ptr<TextRasterizer> rasterizer)
    : rasterizer_(std::move(rasterizer)) {}

GlTexture TextCache::Upload(const TextBitmap& bitmap) {
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth,
                                  TextWrapAlign align) {
    if (text.empty() || !rasterizer_) return nullptr;
    // Clamped before the key is built, so requests beyond the limit share one entry: sizes 400 and
    // 900 find the same texture.
    pixelSize = std::clamp(pixelSize, 4, kMaxPixelSize);
    wrapWidth = std::clamp(wrapWidth, 1, kMaxWrap);
    const auto key = std::make_tuple(pixelSize, wrapWidth, static_cast<int>(align), text);
    if (auto it = textures_.find(key); it != textures_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const int pad = OutlineWidth(pixelSize);
    const std::optional<TextBitmap> fill = rasterizer_->Draw(text, pixelSize, wrapWidth, align, 0);
    const std::optional<TextBitmap> outline =
        rasterizer_->Draw(text, pixelSize, wrapWidth, align, pad);
    // A failure is not cached: the same text is rasterized again at the next call.
    if (!fill || !outline || fill->width <= 0 || outline->width <= 0) return nullptr;
    TextTexture entry;
    entry.fill = Upload(*fill);
    entry.outline = Upload(*outline);
    entry.width = fill->width;
    entry.height = fill->height;
    entry.outlinePad = pad;
    entry.lastUsed = frame_;
    // A map does not move its entries on insertion, so pointers handed out earlier hold until
    // EndFrame erases their entry.
    return &textures_.emplace(key, std::move(entry)).first->second;
}

void TextCache::EndFrame() {
    ++frame_;
    // An entry last used in frame 100 is still kept at frame 130 and goes at 131.
    std::erase_if(textures_,
                  [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace platform::gles
