/*
 * Draws text into a white bitmap whose alpha is the glyphs' coverage. Draw decodes the UTF-8,
 * wraps the code points into lines, measures them, adds each line's glyphs to one coverage buffer
 * and lastly thickens that buffer for an outline. Wrapping, measuring and drawing all step by
 * Advance's whole pixels, so a line is drawn as wide as it was measured. The font is loaded once,
 * in the constructor, and a failed load makes every Draw return nothing.
 */
#include "platform/web/StbRasterizer.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace platform::web {
namespace {

using gles::TextBitmap;
using gles::TextWrapAlign;

// UTF-8 to code points; a byte that starts no valid sequence reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot
        // lead.
        int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
        // A sequence cut off by the end of the text is refused here, before the loop below could
        // read past it. The added 1 keeps a plain ASCII byte, which needs nothing after it, from
        // failing the test.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size() + (extra == 0)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: C3 A9 gives 3, then 3 << 6 | 29 hex, which
        // is E9.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : 0xFFFD);
        // After a bad sequence only its first byte is skipped, so a good character starting right
        // behind it is still read.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

class StbRasterizer final : public gles::TextRasterizer {
  public:
    explicit StbRasterizer(const std::string& fontPath) {
        std::ifstream in(fontPath, std::ios::binary);
        data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The empty check comes first, since stb_truetype reads the font's header without knowing
        // the buffer's length.
        ready_ = !data_.empty() &&
                 stbtt_InitFont(&font_, data_.data(), stbtt_GetFontOffsetForIndex(data_.data(), 0));
        if (!ready_) engine::Log::Error("The font " + fontPath + " could not be opened");
    }

    std::optional<TextBitmap> Draw(const std::string& text, int pixelSize, int wrapWidth,
                                   TextWrapAlign align, int outline) override {
        if (!ready_) return std::nullopt;
        const float scale = stbtt_ScaleForMappingEmToPixels(&font_, static_cast<float>(pixelSize));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&font_, &ascent, &descent, &gap);
        // Both parts are rounded up so that a fraction of a pixel at the top or bottom of a glyph
        // still has a row. The font gives descent as a negative number, hence the sign change
        // below.
        const int baseline = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
        const int height =
            baseline + static_cast<int>(std::ceil(static_cast<float>(-descent) * scale));
        const int skip = height + static_cast<int>(std::lround(static_cast<float>(gap) * scale));

        const std::vector<std::vector<char32_t>> lines = Wrap(CodePoints(text), scale, wrapWidth);
        std::vector<int> widths;
        for (const auto& line : lines) widths.push_back(Width(line, scale));
        // Wrap returns at least one line, so there is a largest element; the 1 gives empty text a
        // bitmap of some width.
        const int widest = std::max(1, *std::max_element(widths.begin(), widths.end()));
        // The last line needs its height but no gap after it: three lines of height 20 and skip 22
        // take 20 + 44 = 64 rows.
        const int fillHeight = height + skip * static_cast<int>(lines.size() - 1);

        const int w = widest + 2 * outline;
        const int h = fillHeight + 2 * outline;
        std::vector<std::uint8_t> alpha(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const int free = widest - widths[n];
            // When centred, an odd pixel goes to the right: 7 free pixels put 3 on the left.
            const int left = align == TextWrapAlign::Left    ? 0
                             : align == TextWrapAlign::Right ? free
                                                             : free / 2;
            DrawLine(lines[n], scale, outline + left,
                     outline + baseline + skip * static_cast<int>(n), alpha, w, h);
        }
        // Runs after all lines are in, within the margin left around them; the result holds the
        // fill as well as the outline.
        if (outline > 0) alpha = Dilate(alpha, w, h, outline);

        TextBitmap bitmap;
        bitmap.width = w;
        bitmap.height = h;
        bitmap.rgba.resize(alpha.size() * 4);
        for (std::size_t i = 0; i < alpha.size(); ++i) {
            bitmap.rgba[i * 4 + 0] = 255;
            bitmap.rgba[i * 4 + 1] = 255;
            bitmap.rgba[i * 4 + 2] = 255;
            bitmap.rgba[i * 4 + 3] = alpha[i];
        }
        return bitmap;
    }

  private:
    // A `next` of 0 means no following glyph and so no kerning. Kerning is added in font units
    // before the one rounding.
    int Advance(char32_t c, char32_t next, float scale) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font_, static_cast<int>(c), &advance, &bearing);
        if (next)
            advance +=
                stbtt_GetCodepointKernAdvance(&font_, static_cast<int>(c), static_cast<int>(next));
        return static_cast<int>(std::lround(static_cast<float>(advance) * scale));
    }

    int Width(const std::vector<char32_t>& line, float scale) const {
        int x = 0;
        for (std::size_t i = 0; i < line.size(); ++i)
            x += Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, scale);
        return x;
    }

    std::vector<std::vector<char32_t>> Wrap(const std::vector<char32_t>& text, float scale,
                                            int wrapWidth) const {
        std::vector<std::vector<char32_t>> lines(1);
        int x = 0;
        std::size_t lastSpace = std::string::npos;  // index in the current line
        for (const char32_t c : text) {
            if (c == U'\n') {
                lines.emplace_back();
                x = 0;
                lastSpace = std::string::npos;
                continue;
            }
            auto& line = lines.back();
            const int advance = Advance(c, 0, scale);
            // A space never starts a new line, as spaces at a line's end are trimmed below. A
            // glyph wider than the whole wrap width stays alone on its line, because an empty line
            // is never broken.
            if (x + advance > wrapWidth && !line.empty() && c != U' ') {
                std::vector<char32_t> carried;
                // With glyphs 10 wide and a wrap width of 50, "ab cde" overflows at e: "cd" is
                // carried over, the line is cut to "ab", and x restarts at 20. With no space to
                // break at, nothing is carried and the word splits before c.
                if (lastSpace != std::string::npos) {
                    carried.assign(line.begin() + static_cast<std::ptrdiff_t>(lastSpace) + 1,
                                   line.end());
                    line.resize(lastSpace);
                }
                // This may move the lines in memory, so `line` must not be used from here on.
                lines.push_back(std::move(carried));
                x = Width(lines.back(), scale);
                lastSpace = std::string::npos;
            }
            if (c == U' ') lastSpace = lines.back().size();
            lines.back().push_back(c);
            x += advance;
        }
        // Spaces at a line's end take no room.
        for (auto& line : lines)
            while (!line.empty() && line.back() == U' ') line.pop_back();
        return lines;
    }

    // `x` is the pen position, and the glyph's box is relative to it and the baseline, with y0
    // negative above the baseline. Pixels outside the bitmap are dropped.
    void DrawLine(const std::vector<char32_t>& line, float scale, int x, int baseline,
                  std::vector<std::uint8_t>& alpha, int w, int h) const {
        for (std::size_t i = 0; i < line.size(); ++i) {
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            const int code = static_cast<int>(line[i]);
            stbtt_GetCodepointBitmapBox(&font_, code, scale, scale, &x0, &y0, &x1, &y1);
            const int gw = x1 - x0;
            const int gh = y1 - y0;
            // A space has an empty box: nothing is drawn, but the pen still moves on below.
            if (gw > 0 && gh > 0) {
                std::vector<std::uint8_t> glyph(static_cast<std::size_t>(gw * gh));
                stbtt_MakeCodepointBitmap(&font_, glyph.data(), gw, gh, gw, scale, scale, code);
                for (int gy = 0; gy < gh; ++gy) {
                    const int py = baseline + y0 + gy;
                    if (py < 0 || py >= h) continue;
                    for (int gx = 0; gx < gw; ++gx) {
                        const int px = x + x0 + gx;
                        if (px < 0 || px >= w) continue;
                        auto& out = alpha[static_cast<std::size_t>(py * w + px)];
                        // Neighbouring glyphs may overlap, so coverage adds up and stops at 255;
                        // 200 + 100 would otherwise wrap round to 44.
                        out = static_cast<std::uint8_t>(
                            std::min(255, out + glyph[static_cast<std::size_t>(gy * gw + gx)]));
                    }
                }
            }
            x += Advance(line[i], i + 1 < line.size() ? line[i + 1] : 0, scale);
        }
    }

    // The outline: every pixel takes the strongest coverage within `radius`.
    static std::vector<std::uint8_t> Dilate(const std::vector<std::uint8_t>& in, int w, int h,
                                            int radius) {
        // Written to a second buffer, since pixels already grown would otherwise spread again.
        std::vector<std::uint8_t> out(in.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t best = 0;
                for (int dy = -radius; dy <= radius; ++dy) {
                    const int yy = y + dy;
                    if (yy < 0 || yy >= h) continue;
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const int xx = x + dx;
                        // Keeps to a disc, for round corners: at radius 2 the offset (2, 0)
                        // counts, 4 against 4, and (2, 1) does not, 5 against 4.
                        if (xx < 0 || xx >= w || dx * dx + dy * dy > radius * radius) continue;
                        best = std::max(best, in[static_cast<std::size_t>(yy * w + xx)]);
                    }
                }
                out[static_cast<std::size_t>(y * w + x)] = best;
            }
        return out;
    }

    // font_ points into these bytes, so they must stay unchanged for as long as it is used.
    std::vector<unsigned char> data_;
    stbtt_fontinfo font_{};
    bool ready_ = false;
};

}  // namespace

std::unique_ptr<gles::TextRasterizer> MakeStbRasterizer(const std::string& fontPath) {
    return std::make_unique<StbRasterizer>(fontPath);
}

}  // namespace platform::web
