#include "scenes/widgets/Pictures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace scenes::widgets {
namespace {

using engine::Color;
using engine::Vec2;

// A shape answers whether a point (fractions of the picture, y downward) lies inside it.
using Shape = std::function<bool(Vec2)>;
struct Layer {
    Shape shape;
    Color color;
};

constexpr Color kStarGold{1, 0.8f, 0.18f, 1};
constexpr Color kStarGrey{0.62f, 0.6f, 0.7f, 1};
constexpr Color kIconInk{0.28f, 0.2f, 0.45f, 1};
constexpr Color kCoinRim{0.8f, 0.5f, 0.05f, 1};
constexpr Color kCoinShine{1, 0.95f, 0.7f, 1};
constexpr Color kOffRed{0.88f, 0.22f, 0.3f, 1};

// Even-odd rule: a point is inside when a ray from it to the right crosses the edges an odd number
// of times. Which edges a row crosses, and where, depends on the row alone, and a picture is
// painted row by row (two sample rows in turn): the crossings of the last two rows are kept, so
// each sample only counts those to its right, with the same arithmetic as testing every edge.
class PolygonShape {
  public:
    explicit PolygonShape(std::vector<Vec2> poly) : poly_(std::move(poly)) {
        for (Row& row : rows_) row.crossings.reserve(poly_.size());
    }

    bool operator()(Vec2 p) {
        bool inside = false;
        for (const float x : RowAt(p.y).crossings)
            if (p.x < x) inside = !inside;
        return inside;
    }

  private:
    struct Row {
        std::uint32_t y = 0;  // its bits
        bool known = false;
        std::vector<float> crossings;
    };

    const Row& RowAt(float y) {
        const auto bits = std::bit_cast<std::uint32_t>(y);
        for (const Row& row : rows_)
            if (row.known && row.y == bits) return row;
        Row& row = rows_[next_];
        next_ = (next_ + 1) % rows_.size();
        row.y = bits;
        row.known = true;
        row.crossings.clear();
        for (std::size_t i = 0, j = poly_.size() - 1; i < poly_.size(); j = i++) {
            const Vec2 a = poly_[i], b = poly_[j];
            if ((a.y > y) != (b.y > y))
                row.crossings.push_back((b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x);
        }
        return row;
    }

    std::vector<Vec2> poly_;
    std::array<Row, 2> rows_;
    std::size_t next_ = 0;
};

Shape Polygon(std::vector<Vec2> poly) {
    return PolygonShape(std::move(poly));
}

Shape Box(float x0, float y0, float x1, float y1) {
    return [=](Vec2 p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
}

// An empty `within` means no further limit; otherwise it cuts the ring down to an arc. Distances
// are fractions of the sides, so the ring is round only in a square picture.
Shape Ring(Vec2 centre, float inner, float outer, Shape within = {}) {
    return [=](Vec2 p) {
        const float d = std::hypot(p.x - centre.x, p.y - centre.y);
        return d >= inner && d <= outer && (!within || within(p));
    };
}

Shape Disc(Vec2 centre, float radius) {
    return Ring(centre, 0, radius);
}

// A thick line from a to b.
Shape Stroke(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        const Vec2 ab{b.x - a.x, b.y - a.y};
        const float len2 = ab.x * ab.x + ab.y * ab.y;
        // `t` is the nearest place on the line, 0 at a and 1 at b. Clamping it gives the stroke
        // rounded ends. The points a and b must differ, or len2 would be zero.
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f);
        return std::hypot(p.x - (a.x + ab.x * t), p.y - (a.y + ab.y * t)) <= halfWidth;
    };
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner) {
    std::vector<Vec2> points;
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        // Starts straight up, since y grows downwards, and steps 36 degrees. Even points are tips
        // and odd ones the notches between them.
        const float angle = -kPi / 2 + static_cast<float>(i) * kPi / 5;
        points.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return points;
}

// Paints the layers in order, four samples a pixel for soft edges. A picture is painted once per
// run and then shared under its name (pictures are never changed once painted): painting the
// arrow anew was a tenth of a level's whole run.
PictureRef Paint(int width, int height, const std::vector<Layer>& layers, std::string name) {
    static std::mutex mutex;
    static std::map<std::string, PictureRef, std::less<>> painted;
    std::lock_guard lock(mutex);
    if (const auto it = painted.find(name); it != painted.end()) return it->second;
    auto picture = std::make_shared<engine::ui::Picture>();
    picture->width = width;
    picture->height = height;
    picture->name = std::move(name);
    picture->pixels.assign(static_cast<std::size_t>(width * height * 4), 0);
    constexpr std::array<float, 2> kSamples{0.25f, 0.75f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            for (float sy : kSamples) {
                for (float sx : kSamples) {
                    const Vec2 p{(static_cast<float>(x) + sx) / static_cast<float>(width),
                                 (static_cast<float>(y) + sy) / static_cast<float>(height)};
                    Color c{0, 0, 0, 0};
                    for (const Layer& layer : layers)
                        if (layer.shape(p)) c = layer.color;
                    sum = {sum[0] + c.r * c.a, sum[1] + c.g * c.a, sum[2] + c.b * c.a,
                           sum[3] + c.a};
                }
            }
            const std::size_t at = static_cast<std::size_t>((y * width + x) * 4);
            const float alpha = sum[3] / 4;
            for (int k = 0; k < 3; ++k) {
                const float straight = sum[3] > 0 ? sum[static_cast<std::size_t>(k)] / sum[3] : 0;
                picture->pixels[at + static_cast<std::size_t>(k)] =
                    static_cast<unsigned char>(std::lround(straight * 255));
            }
            picture->pixels[at + 3] = static_cast<unsigned char>(std::lround(alpha * 255));
        }
    }
    painted.emplace(picture->name, picture);
    return picture;
}

// The slash across an icon that is off.
Layer OffSlash() {
    return {Stroke({0.14f, 0.14f}, {0.86f, 0.86f}, 0.07f), kOffRed};
}

}  // namespace

PictureRef StarsPicture(int earned) {
    // The picture is twice as wide as high: the stars' x reach is halved to keep them round,
    // and each sits on a dark rim, so two stars read as two on any tile.
    const auto star = [](Vec2 centre, float outer, float inner) {
        std::vector<Vec2> points = StarPoints(centre, outer, inner);
        for (Vec2& p : points) p.x = centre.x + (p.x - centre.x) * 0.5f;
        return points;
    };
    std::vector<Layer> layers;
    for (int i = 0; i < 2; ++i) {
        const Vec2 centre{0.25f + 0.5f * static_cast<float>(i), 0.54f};
        layers.push_back({Polygon(star(centre, 0.47f, 0.22f)), kIconInk});
        layers.push_back({Polygon(star(centre, 0.38f, 0.17f)), i < earned ? kStarGold : kStarGrey});
    }
    return Paint(128, 64, layers, "stars_" + std::to_string(earned));
}

PictureRef CoinPicture() {
    const Vec2 centre{0.5f, 0.5f};
    return Paint(64, 64,
                 {{Disc(centre, 0.48f), kCoinRim},
                  {Disc(centre, 0.38f), kStarGold},
                  {Ring(centre, 0.22f, 0.29f), kCoinRim},
                  {Disc({0.42f, 0.6f}, 0.07f), kCoinShine}},
                 "coin");
}

PictureRef PadlockPicture() {
    // The shackle is the upper half of a ring. The keyhole comes last, or the body would cover it.
    return Paint(
        64, 64,
        {{Ring({0.5f, 0.45f}, 0.13f, 0.22f, [](Vec2 p) { return p.y <= 0.45f; }), kIconInk},
         {Box(0.28f, 0.43f, 0.72f, 0.45f), kIconInk},
         {Box(0.22f, 0.45f, 0.78f, 0.88f), kIconInk},
         {Disc({0.5f, 0.62f}, 0.06f), kStarGrey}},
        "padlock");
}

PictureRef SoundPicture(bool on) {
    std::vector<Layer> layers{
        {Box(0.12f, 0.38f, 0.32f, 0.62f), kIconInk},
        {Polygon({{0.3f, 0.38f}, {0.55f, 0.16f}, {0.55f, 0.84f}, {0.3f, 0.62f}}), kIconInk},
    };
    // Keeps only the part of each ring to the right of the speaker, which leaves two sound waves.
    const auto right = [](Vec2 p) { return p.x >= 0.62f; };
    if (on) {
        layers.push_back({Ring({0.55f, 0.5f}, 0.14f, 0.2f, right), kIconInk});
        layers.push_back({Ring({0.55f, 0.5f}, 0.28f, 0.34f, right), kIconInk});
    } else {
        layers.push_back(OffSlash());
    }
    return Paint(64, 64, layers, on ? "sound_on" : "sound_off");
}

PictureRef MusicPicture(bool on) {
    std::vector<Layer> layers{
        {Disc({0.34f, 0.72f}, 0.14f), kIconInk},
        {Box(0.42f, 0.18f, 0.5f, 0.72f), kIconInk},
        {Polygon({{0.42f, 0.16f}, {0.76f, 0.3f}, {0.76f, 0.42f}, {0.5f, 0.32f}}), kIconInk},
    };
    // Added last so that the slash crosses over the note.
    if (!on) layers.push_back(OffSlash());
    return Paint(64, 64, layers, on ? "music_on" : "music_off");
}

PictureRef ArrowPicture(Pointing way) {
    constexpr Color kArrowPink{0.95f, 0.38f, 0.6f, 1};
    // Drawn pointing down; a left arrow is the same shape turned a quarter.
    const auto turn = [way](Vec2 p) { return way == Pointing::Down ? p : Vec2{1 - p.y, p.x}; };
    // `grow` pushes the outline outwards. The tip goes from 0.94 to 0.99 at 0.05, still inside the
    // picture.
    const auto arrow = [turn](float grow) {
        std::vector<Vec2> down{{0.34f - grow, 0.06f - grow}, {0.66f + grow, 0.06f - grow},
                               {0.66f + grow, 0.46f},        {0.9f + grow, 0.46f - grow / 2},
                               {0.5f, 0.94f + grow},         {0.1f - grow, 0.46f - grow / 2},
                               {0.34f - grow, 0.46f}};
        // Turned after growing, so both directions get the same outline: the tip (0.5, 0.94)
        // becomes (0.06, 0.5), pointing left.
        for (Vec2& p : down) p = turn(p);
        return Polygon(std::move(down));
    };
    // The larger dark arrow goes first and shows only as a border around the pink one.
    return Paint(96, 96, {{arrow(0.05f), kIconInk}, {arrow(0), kArrowPink}},
                 way == Pointing::Down ? "arrow_down" : "arrow_left");
}

}  // namespace scenes::widgets
