/*
 * Takes a body through checks ordered so that each runs before the library step it guards: size
 * and signature, the JPEG walk, the header, the side limit, the PNG walk, then the pixels. Each
 * refusal returns the text alternative of the variant, and only a body that passes them all
 * becomes a Picture.
 */
#include "platform/net/PictureDecoder.h"

#include <climits>

#include "platform/net/JpegCheck.h"
#include "platform/net/PngCheck.h"
#include "platform/net/StbImage.h"

namespace platform::net {
namespace {

struct StbFree {
    void operator()(stbi_uc* p) const noexcept { stbi_image_free(p); }
};

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kJpegSignature{"\xff\xd8\xff", 3};

// A check inside the decoder failed: whatever it returned comes from data that breaks its own
// invariants, and is refused.
std::string DamagedByDecoder() {
    return "The picture is damaged (it breaks a consistency check of the decoder).";
}

}  // namespace

PictureFormat PictureFormatOf(std::string_view body) {
    if (body.starts_with(kPngSignature)) return PictureFormat::Png;
    if (body.starts_with(kJpegSignature)) return PictureFormat::Jpeg;
    return PictureFormat::Other;
}

DecodedPicture DecodePicture(std::string_view body, int maxSide, std::string name) {
    if (body.empty()) return std::string("The body is empty, not a picture.");
    if (PictureFormatOf(body) == PictureFormat::Other)
        return std::string("The body is not a picture: only PNG and JPEG are accepted.");
    // The library takes the length as an int, so a larger body would not survive the cast below.
    if (body.size() > static_cast<std::size_t>(INT_MAX))
        return std::string("The body is too large to be read as a picture.");
    // Before the library reads even the header: it takes in Huffman tables on the way there.
    if (PictureFormatOf(body) == PictureFormat::Jpeg) {
        if (auto problem = JpegStructureProblem(body)) return *std::move(problem);
    }
    const auto* bytes = reinterpret_cast<const stbi_uc*>(body.data());
    const int length = static_cast<int>(body.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Cleared first so that damage noted for an earlier picture is not charged to this one; the
    // flag is then read after each library call, ahead of that call's own result.
    ClearStbDamage();
    const int known = stbi_info_from_memory(bytes, length, &width, &height, &channels);
    if (StbDamaged()) return DamagedByDecoder();
    if (!known) return "The body is not a picture (" + std::string(stbi_failure_reason()) + ").";
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide)
        return "The picture is " + std::to_string(width) + " x " + std::to_string(height) +
               ", larger than the limit of " + std::to_string(maxSide) + " on a side.";
    if (PictureFormatOf(body) == PictureFormat::Png) {
        if (auto problem = PngStructureProblem(body)) return *std::move(problem);
    }
    // The final 4 asks for four channels per pixel whatever the file holds, so channels reports
    // the source's count and must not be used to size the buffer.
    std::unique_ptr<stbi_uc, StbFree> pixels(
        stbi_load_from_memory(bytes, length, &width, &height, &channels, 4));
    if (StbDamaged()) return DamagedByDecoder();  // the pixels are freed with the pointer
    if (!pixels)
        return "The picture could not be decoded (" + std::string(stbi_failure_reason()) + ").";
    auto picture = std::make_shared<engine::ui::Picture>();
    picture->width = width;
    picture->height = height;
    // Widened before multiplying: 30000 x 30000 x 4 is 3,600,000,000, past a 32-bit int.
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    picture->pixels.assign(pixels.get(), pixels.get() + size);
    picture->name = std::move(name);
    return std::shared_ptr<const engine::ui::Picture>(std::move(picture));
}

}  // namespace platform::net
