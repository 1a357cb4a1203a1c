#include "platform/net/PngCheck.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/net/StbImage.h"

namespace platform::net {
namespace {

constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kChunkFrame = 12;  // length, type and checksum around the data

[[nodiscard]] std::uint32_t BigEndian32(std::string_view at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(at[i]);
    return value;
}

struct Header {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    unsigned bitDepth = 8;
    unsigned channels = 4;
    bool interlaced = false;
};

[[nodiscard]] unsigned ChannelsOf(unsigned colourType) {
    switch (colourType) {
        case 0:
            return 1;  // grey
        case 2:
            return 3;  // RGB
        case 3:
            return 1;  // palette index
        case 4:
            return 2;  // grey and alpha
        default:
            return 4;  // RGBA (and anything the decoder will refuse anyway)
    }
}

// The most bytes the image data may unpack to: a filter byte and the packed pixels of each row,
// and for an interlaced picture room for its seven passes' extra rows and bytes.
[[nodiscard]] std::uint64_t UnpackedLimit(const Header& h) {
    const std::uint64_t rowBytes = (h.width * h.channels * h.bitDepth + 7) / 8;
    const std::uint64_t plain = h.height * (1 + rowBytes);
    return h.interlaced ? plain * 2 + 64 * (h.height + 8) : plain;
}

// Unpacks `packed` into a buffer of exactly `limit` bytes, which the decoder library's own unpacker
// will not grow: data that needs more, or is damaged, fails.
[[nodiscard]] bool UnpacksWithin(const std::vector<std::string_view>& packed, std::uint64_t limit) {
    std::string joined;
    for (std::string_view piece : packed) joined += piece;
    if (limit > static_cast<std::uint64_t>(INT_MAX) - 1 || joined.size() > INT_MAX) return false;
    // Left uninitialised: only the bytes the data unpacks to are ever touched.
    const auto size = static_cast<std::size_t>(limit) + 1;
    const std::unique_ptr<char[]> scratch(new char[size]);
    const int made = stbi_zlib_decode_buffer(scratch.get(), static_cast<int>(size), joined.data(),
                                             static_cast<int>(joined.size()));
    return made >= 0 && static_cast<std::uint64_t>(made) <= limit;
}

}  // namespace

std::optional<std::string> PngStructureProblem(std::string_view body) {
    std::optional<Header> header;
    std::vector<std::string_view> imageData;
    std::size_t at = kSignatureBytes;
    while (at < body.size()) {
        if (body.size() - at < kChunkFrame)
            return std::string("The picture is damaged: it ends inside a chunk's frame.");
        const std::uint64_t length = BigEndian32(body.substr(at));
        if (length > body.size() - at - kChunkFrame)
            return "The picture is damaged: a chunk claims " + std::to_string(length) +
                   " bytes, more than the body holds.";
        const std::string_view type = body.substr(at + 4, 4);
        const std::string_view data = body.substr(at + 8, static_cast<std::size_t>(length));
        if (type == "IHDR" && length >= 13) {
            header = Header{BigEndian32(data), BigEndian32(data.substr(4)),
                            static_cast<unsigned char>(data[8]),
                            ChannelsOf(static_cast<unsigned char>(data[9])), data[12] != 0};
        } else if (type == "IDAT") {
            imageData.push_back(data);
        } else if (type == "IEND") {
            break;
        }
        at += kChunkFrame + static_cast<std::size_t>(length);
    }
    if (header && !UnpacksWithin(imageData, UnpackedLimit(*header)))
        return std::string(
            "The picture is damaged: its data does not unpack, or unpacks to more than its size "
            "holds.");
    return std::nullopt;
}

}  // namespace platform::net
