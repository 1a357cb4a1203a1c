/*
 * Renders text to tightly packed RGBA bitmaps through SDL_ttf. Draw gets a font handle from Font,
 * renders white wrapped text, converts the surface and copies out its rows. Handles are cached for
 * the object's lifetime, and a failure at any step gives an empty result instead of an exception.
 */
#include "platform/sdl/TtfRasterizer.h"

#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <utility>

#include "engine/Log.h"

namespace platform::sdl {
namespace {

using gles::TextBitmap;
using gles::TextWrapAlign;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

class TtfRasterizer final : public gles::TextRasterizer {
  public:
    explicit TtfRasterizer(std::string fontPath) : fontPath_(std::move(fontPath)) {
        ready_ = TTF_WasInit() > 0 || TTF_Init() == 0;
        if (!ready_) engine::Log::Error(std::string("Text rendering is off: ") + TTF_GetError());
    }
    ~TtfRasterizer() override {
        // Fonts must be closed before TTF_Quit shuts the library down; entries whose opening
        // failed are null and are skipped.
        for (auto& [key, font] : fonts_)
            if (font) TTF_CloseFont(font);
        if (ready_) TTF_Quit();
    }
    TtfRasterizer(const TtfRasterizer&) = delete;
    TtfRasterizer& operator=(const TtfRasterizer&) = delete;

    std::optional<TextBitmap> Draw(const std::string& text, int pixelSize, int wrapWidth,
                                   TextWrapAlign align, int outline) override {
        TTF_Font* font = Font(pixelSize, outline);
        if (!font) return std::nullopt;
        // Alignment is state kept on the cached font, so it is set on every draw; otherwise the
        // previous caller's choice would carry over.
        TTF_SetFontWrappedAlign(font, align == TextWrapAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                      : align == TextWrapAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
        const SDL_Color white{255, 255, 255, 255};
        const SurfacePtr raw(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white,
                                                            static_cast<Uint32>(wrapWidth)));
        if (!raw) return std::nullopt;
        // ABGR8888 names the packed 32-bit value, so on a little-endian machine the bytes lie in
        // memory as R, G, B, A.
        const SurfacePtr rgba(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ABGR8888, 0));
        if (!rgba) return std::nullopt;
        TextBitmap bitmap;
        bitmap.width = rgba->w;
        bitmap.height = rgba->h;
        // Four bytes a pixel without padding: a bitmap 3 wide has rows of 12 bytes, whatever the
        // surface's pitch.
        const auto row = static_cast<std::size_t>(rgba->w) * 4;
        bitmap.rgba.resize(row * static_cast<std::size_t>(rgba->h));
        // Rows may be padded: copy them one pitch apart.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(bitmap.rgba.data() + row * static_cast<std::size_t>(y),
                        static_cast<const std::uint8_t*>(rgba->pixels) +
                            static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                        row);
        return bitmap;
    }

  private:
    // Opens a font the first time its size and outline are asked for. A failed open leaves null in
    // the cache, so later draws return at once without trying the file again.
    TTF_Font* Font(int pixelSize, int outline) {
        auto [it, fresh] = fonts_.try_emplace({pixelSize, outline}, nullptr);
        if (fresh && ready_) {
            it->second = TTF_OpenFont(fontPath_.c_str(), pixelSize);
            // The outline is a property of the handle, which is why it is part of the key: size 32
            // with outlines 0 and 2 takes two handles.
            if (it->second && outline > 0) TTF_SetFontOutline(it->second, outline);
            if (!it->second && !missingLogged_) {
                missingLogged_ = true;
                engine::Log::Error("The font " + fontPath_ +
                                   " could not be opened: " + TTF_GetError());
            }
        }
        return it->second;
    }

    std::string fontPath_;
    bool ready_ = false;
    bool missingLogged_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

}  // namespace

std::unique_ptr<gles::TextRasterizer> MakeTtfRasterizer(const std::string& fontPath) {
    return std::make_unique<TtfRasterizer>(fontPath);
}

}  // namespace platform::sdl
