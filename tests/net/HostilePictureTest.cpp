// Downloaded pictures as hostile input: only PNG and JPEG reach the decoder, the size checks
// still hold, and a decode that never ends costs only its own request, neither the requests after
// it nor the service's shutdown. The fixture file is a truncated 53-byte HDR picture on which the
// decoder library's HDR reader loops forever.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <zlib.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

#include "platform/net/PictureDecoder.h"
#include "tests/net/WebTestSupport.h"

namespace {

using engine::net::UrlOrigin;
using platform::net::DecodedPicture;
using platform::net::DecodePicture;
using ::testing::HasSubstr;

std::string Fixture(const char* name) {
    std::ifstream in(std::string(TR_SOURCE_DIR) + "/tests/net/fixtures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string JpegBytes(int w, int h) {
    std::string pixels(static_cast<std::size_t>(w * h * 3), '\x80');
    std::string jpeg;
    stbi_write_jpg_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data),
                                                   static_cast<std::size_t>(size));
        },
        &jpeg, w, h, 3, pixels.data(), 90);
    return jpeg;
}

// A 256 x 256 picture relabelled 4 x 2: its image data unpacks to 256 kB instead of 40 bytes.
std::string PngThatUnpacksTooFar() {
    std::string png = net_test::PngBytes(256, 256);
    const std::string side{"\0\0\0\4\0\0\0\2", 8};  // width and height in the header chunk
    png.replace(16, side.size(), side);
    return png;
}

std::string ErrorOf(const DecodedPicture& d) {
    const auto* text = std::get_if<std::string>(&d);
    return text ? *text : std::string();
}

TEST(PictureDecoder, AcceptsOnlyPngAndJpegWithinTheSizeLimit) {
    const std::string hdr = Fixture("truncated-53.hdr");
    ASSERT_EQ(hdr.size(), 53u);
    const std::string png = net_test::PngBytes(4, 2);
    struct Case {
        const char* name;
        std::string body;
        std::string errorHas;  // empty: decodes
    };
    const Case cases[] = {
        {"png", png, ""},
        {"jpeg", JpegBytes(8, 8), ""},
        {"truncated hdr", hdr, "only PNG and JPEG"},
        {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00", "only PNG and JPEG"},
        {"bmp", "BM" + std::string(60, '\0'), "only PNG and JPEG"},
        {"empty", "", "empty"},
        {"png cut short", png.substr(0, 40), "damaged"},
        // A 6 x 3 picture with a chunk that claims far more than the 78-byte body: the decoder
        // would grow its buffer to 2 GB for it.
        {"chunk longer than the body",
         std::string("\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52"
                     "\x00\x00\x00\x06\x00\x00\x00\x03\x08\x00\x00\x00\x00\x95\x6a\x21"
                     "\x27\x00\x00\x00\x10\x49\x44\x41\x54\x78\x44\x41\x54\x78\x5e\x63"
                     "\x8c\x62\x00\x01\x26\x06\x64\x0a\x00\x07\x5c\x00\x60\x78\x4c\x62"
                     "\xcf\x49\x44\x41\x54\x49\x42\x60\x82",
                     73),
         "more than the body holds"},
        {"data that unpacks too far", PngThatUnpacksTooFar(), "unpacks to more than its size"},
        // Found by the picture fuzzer: a Huffman table of 333 codes, which the decoder would copy
        // into its 256-entry table, writing past its end.
        {"jpeg huffman table too long", Fixture("huffman-overrun.jpg"), "more than the 256"},
        // Found by the picture fuzzer: a scan coded with Huffman tables no segment defines, which
        // the decoder would read uninitialised, indexing its tables with garbage (or aborting).
        {"jpeg scan with undefined huffman tables", Fixture("undefined-huffman-table.jpg"),
         "no segment defines"},
        {"png too large", net_test::PngBytes(64, 8), "larger than the limit of 32"},
    };
    for (const Case& c : cases) {
        const DecodedPicture d = DecodePicture(c.body, 32, c.name);
        if (c.errorHas.empty()) {
            EXPECT_EQ(ErrorOf(d), "") << c.name;
        } else {
            EXPECT_THAT(ErrorOf(d), HasSubstr(c.errorHas)) << c.name;
        }
    }
}

// A w x h RGBA PNG whose pixels are all zero, made row by row: a 4096 x 4096 one is 65 KB that
// unpacks to 64 MB.
std::string ZeroPng(std::uint32_t w, std::uint32_t h) {
    const auto be32 = [](std::uint32_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        std::string body = type + data;
        const auto crc =
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
        return be32(static_cast<std::uint32_t>(data.size())) + body +
               be32(static_cast<std::uint32_t>(crc));
    };
    z_stream z{};
    deflateInit(&z, 9);
    const std::string row(1 + 4 * std::size_t{w}, '\0');  // filter byte, then the pixels
    std::string idat;
    std::string out(64 * 1024, '\0');
    for (std::uint32_t y = 0; y <= h; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = y < h ? static_cast<uInt>(row.size()) : 0;
        const int flush = y < h ? Z_NO_FLUSH : Z_FINISH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = static_cast<uInt>(out.size());
            deflate(&z, flush);
            idat.append(out.data(), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    const std::string header = be32(w) + be32(h) + std::string("\x08\x06\x00\x00\x00", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", idat) +
           chunk("IEND", "");
}

// With the limits the game ships with: a small file claiming a picture larger than a house-ad panel
// shows on a phone is refused from its header, before a byte is unpacked; one the panel can show
// decodes.
TEST(PictureDecoder, APictureLargerThanAPanelCanShowIsRefusedHoweverSmallItsFile) {
    const int side = engine::net::WebLimits{}.maxPictureSide;
    const std::string huge = ZeroPng(4096, 4096);
    EXPECT_LT(huge.size(), 70'000u);
    EXPECT_THAT(ErrorOf(DecodePicture(huge, side, "huge")), HasSubstr("larger than the limit"));
    const DecodedPicture fits = DecodePicture(ZeroPng(1024, 640), side, "fits");
    EXPECT_EQ(ErrorOf(fits), "");
}

// Serves the hostile file and a good picture.
class PictureServer {
  public:
    PictureServer() {
        Serve("/hdr", Fixture("truncated-53.hdr"));
        Serve("/png", net_test::PngBytes(4, 2));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PictureServer() {
        server_.stop();
        thread_.join();
    }
    [[nodiscard]] std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    void Serve(const std::string& path, std::string body) {
        server_.Get(path,
                    [body = std::move(body)](const httplib::Request&, httplib::Response& res) {
                        res.set_content(body, "image/png");  // a lying content type changes nothing
                        // This server stops before the client's connection pool goes: no keep-alive
                        // to wait out.
                        res.set_header("Connection", "close");
                    });
    }
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class HostilePictures : public net_test::WebFixture {
  protected:
    PictureServer pictures;
};

TEST_F(HostilePictures, TheTruncatedHdrFailsReadablyAndLaterRequestsGoOn) {
    const auto hdr = web.GetPicture(pictures.Url("/hdr"), UrlOrigin::Document);
    FramesUntilDone(hdr);
    EXPECT_TRUE(hdr->IsNetworkError());
    EXPECT_THAT(hdr->Error(), HasSubstr("only PNG and JPEG"));
    EXPECT_EQ(hdr->Picture(), nullptr);

    const auto png = web.GetPicture(pictures.Url("/png"), UrlOrigin::Document);
    const auto text = web.GetText(server.Url("/good"), UrlOrigin::Document);
    FramesUntil([&] { return png->IsDone() && text->IsDone(); });
    ASSERT_NE(png->Picture(), nullptr);
    EXPECT_EQ(png->Picture()->width, 4);
    EXPECT_FALSE(text->Failed());
}

// A decoder that does not return until the test lets it, standing in for one that never would.
struct StuckDecoder {
    struct Latch {
        std::mutex mutex;
        std::condition_variable changed;
        bool released = false;
        int entered = 0;
        int returned = 0;
    };
    std::shared_ptr<Latch> latch = std::make_shared<Latch>();

    platform::curl::PictureDecoder Decoder() const {
        return [latch = latch](std::string_view, int, std::string) -> DecodedPicture {
            std::unique_lock lock(latch->mutex);
            ++latch->entered;
            latch->changed.notify_all();
            latch->changed.wait(lock, [&] { return latch->released; });
            ++latch->returned;
            latch->changed.notify_all();
            return std::string("let go");
        };
    }
    // Lets every stuck decode return and waits until they have.
    void ReleaseAndWait(int count) const {
        std::unique_lock lock(latch->mutex);
        latch->released = true;
        latch->changed.notify_all();
        latch->changed.wait(lock, [&] { return latch->returned >= count; });
    }
};

TEST_F(HostilePictures, ADecodeThatNeverEndsCostsOnlyItsOwnRequest) {
    StuckDecoder stuck;
    auto limits = net_test::TightLimits();
    limits.pictureDecodeTimeoutMs = 300;
    engine::net::WebRequestHandle picture;
    {
        platform::curl::CurlWebRequests own(engine, limits, stuck.Decoder());
        picture = own.GetPicture(pictures.Url("/png"), UrlOrigin::Document);
        FramesUntil([&] {
            std::lock_guard lock(stuck.latch->mutex);
            return stuck.latch->entered == 1;
        });
        // While the decode hangs, other requests are served.
        const auto text = own.GetText(server.Url("/good"), UrlOrigin::Document);
        FramesUntilDone(text);
        EXPECT_FALSE(text->Failed());
        EXPECT_FALSE(picture->IsDone());

        FramesUntilDone(picture);
        EXPECT_TRUE(picture->IsNetworkError());
        EXPECT_THAT(picture->Error(), HasSubstr("took longer than 300 ms"));
        EXPECT_EQ(own.InFlight(), 0);

        // A second stuck decode is still running when the service goes: shutdown does not wait.
        (void)own.GetPicture(pictures.Url("/png"), UrlOrigin::Document);
        FramesUntil([&] {
            std::lock_guard lock(stuck.latch->mutex);
            return stuck.latch->entered == 2;
        });
    }
    Frames(2);
    // The late results of the abandoned decodes are dropped without harm.
    stuck.ReleaseAndWait(2);
    Frames(2);
    EXPECT_THAT(picture->Error(), HasSubstr("took longer"));
}

}  // namespace
