#include "scenes/skins/SkinPortrait.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/playerdata/PlayerData.h"

namespace scenes::skins {
namespace {

using engine::Color;

constexpr int kWidth = 160;
constexpr int kHeight = 230;
constexpr float kUnitsTall = 2.1f;  // the figure is 1.75 units; some room above and below
constexpr float kPixelsPerUnit = kHeight / kUnitsTall;
constexpr Color kSkinTone{0.96f, 0.8f, 0.66f, 1};
constexpr Color kHair{0.42f, 0.24f, 0.12f, 1};

// Where a shape lies, in figure units. A fill looks only at the pixels of its box and a pixel's
// margin around it (for rounding), so a shape costs its own area, not the whole canvas's.
struct Box {
    float left, right, bottom, top;
};

Box Around(float cx, float cy, float rx, float ry) {
    return {cx - rx, cx + rx, cy - ry, cy + ry};
}

class Canvas {
  public:
    explicit Canvas(engine::ui::Picture& p) : p_(p) {
        p_.width = kWidth;
        p_.height = kHeight;
        p_.pixels.assign(static_cast<std::size_t>(kWidth * kHeight * 4), 0);
    }
    // Fills what `inside(x, y)` accepts within `box`; x and y in figure units, x 0 at the centre,
    // y 0 at the feet, y upwards.
    template <class Inside>
    void Fill(Color c, Box box, Inside inside) {
        const unsigned char rgba[4] = {Byte(c.r), Byte(c.g), Byte(c.b), 255};
        const int firstCol =
            Clamp(std::floor(box.left * kPixelsPerUnit + kWidth / 2.0f) - 1, kWidth);
        const int lastCol =
            Clamp(std::ceil(box.right * kPixelsPerUnit + kWidth / 2.0f) + 1, kWidth);
        const int firstRow =
            Clamp(std::floor(kHeight - (box.top + 0.15f) * kPixelsPerUnit) - 1, kHeight);
        const int lastRow =
            Clamp(std::ceil(kHeight - (box.bottom + 0.15f) * kPixelsPerUnit) + 1, kHeight);
        for (int row = firstRow; row <= lastRow; ++row)
            for (int col = firstCol; col <= lastCol; ++col) {
                const float x = (static_cast<float>(col) + 0.5f - kWidth / 2.0f) / kPixelsPerUnit;
                const float y = (kHeight - static_cast<float>(row) - 0.5f) / kPixelsPerUnit - 0.15f;
                if (!inside(x, y)) continue;
                const auto at = static_cast<std::size_t>((row * kWidth + col) * 4);
                std::copy(rgba, rgba + 4, p_.pixels.begin() + static_cast<std::ptrdiff_t>(at));
            }
    }

  private:
    static unsigned char Byte(float v) {
        return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    }
    // A pixel index from `v`, kept on the canvas (0 to size - 1).
    static int Clamp(float v, int size) {
        if (!(v > 0)) return 0;
        return v >= static_cast<float>(size - 1) ? size - 1 : static_cast<int>(v);
    }
    engine::ui::Picture& p_;
};

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

Color Darker(Color c) {
    return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 1};
}

}  // namespace

std::shared_ptr<const engine::ui::Picture> SkinPortrait(const game::SkinLook& look) {
    auto picture = std::make_shared<engine::ui::Picture>();
    picture->name = std::string("portrait_") + look.name;
    Canvas canvas(*picture);
    // the accessory, seen from the front at its place on the figure
    const engine::Vec3 at = look.accessoryAt;
    const engine::Vec3 size = look.accessory.size;
    const std::string mesh = look.accessory.mesh;
    const float halfW = std::max(size.x / 2, 0.04f), halfH = std::max(size.y / 2, 0.03f);
    const auto drawAccessory = [&] {
        const float halfTall = mesh == "disc" ? halfW : halfH;
        const Box box = Around(at.x, at.y, halfW, halfTall);
        if (mesh == "box")
            canvas.Fill(look.accessory.color, box, [&](float x, float y) {
                return std::abs(x - at.x) <= halfW && std::abs(y - at.y) <= halfH;
            });
        else
            canvas.Fill(look.accessory.color, box, [&](float x, float y) {
                return InEllipse(x, y, at.x, at.y, halfW, halfTall);
            });
    };
    // Seen from behind, as the camera follows the runner: what hangs on its back (negative z)
    // covers the body, what it wears in front only peeks out around it.
    const bool behind = at.z > 0.1f;
    if (behind) drawAccessory();
    // legs, body (a capsule), arms
    canvas.Fill(Darker(look.outfit), {-0.2f, 0.2f, 0, 0.6f}, [](float x, float y) {
        return y >= 0 && y < 0.6f && std::abs(x) > 0.04f && std::abs(x) < 0.2f;
    });
    canvas.Fill(look.outfit, Around(0, 0.95f, 0.3f, 0.45f),
                [](float x, float y) { return InEllipse(x, y, 0, 0.95f, 0.3f, 0.45f); });
    canvas.Fill(look.outfit, {-0.38f, 0.38f, 0.7f, 1.25f}, [](float x, float y) {
        return y > 0.7f && y < 1.25f && std::abs(x) > 0.28f && std::abs(x) < 0.38f;
    });
    // head and hair
    canvas.Fill(kSkinTone, Around(0, 1.55f, 0.22f, 0.24f),
                [](float x, float y) { return InEllipse(x, y, 0, 1.55f, 0.22f, 0.24f); });
    canvas.Fill(kHair, Around(0, 1.65f, 0.26f, 0.18f), [](float x, float y) {
        return InEllipse(x, y, 0, 1.65f, 0.26f, 0.18f) && y > 1.6f;
    });
    if (!behind) drawAccessory();
    return picture;
}

std::shared_ptr<const engine::ui::Picture> WornSkinPortrait() {
    const std::int32_t worn = PlayerData::selectedSkin();
    const bool known = worn >= 0 && worn < game::kSkinCount;
    return SkinPortrait(game::kSkinLooks[known ? static_cast<std::size_t>(worn) : 0]);
}

}  // namespace scenes::skins
