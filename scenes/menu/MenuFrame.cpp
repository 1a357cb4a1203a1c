/*
 * Builds what menu screens have in common: a canvas over a gradient sky, a title bar with a back
 * button and a coin badge, and plain one-colour pictures. MakeScreenCanvas comes first, and its
 * canvas is then handed to BuildTitleBar, which places its parts in the safe area. The returned
 * MenuFrame lets the caller add to that area and fill in the coin text, which starts empty.
 */
#include "scenes/menu/MenuFrame.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/widgets/Pictures.h"

namespace scenes::menu {

using engine::GameObject;
using namespace scenes::game::hud;

namespace {

constexpr engine::Color kSky{0.78f, 0.9f, 1, 1};
constexpr engine::Color kSkyLow{0.99f, 0.86f, 0.93f, 1};

// A vertical gradient from the sky's blue at the top to a soft pink below.
std::shared_ptr<const engine::ui::Picture> SkyPicture() {
    // Painted on the first call and shared by later ones.
    static const std::shared_ptr<const engine::ui::Picture> sky = [] {
        auto p = std::make_shared<engine::ui::Picture>();
        p->name = "menu_sky";
        p->width = 4;
        p->height = 64;
        for (int y = 0; y < p->height; ++y) {
            // Dividing by height - 1 makes t reach exactly 1 in the last row: y = 63 gives 63 /
            // 63, the full lower colour.
            const float t = static_cast<float>(y) / static_cast<float>(p->height - 1);
            for (int x = 0; x < p->width; ++x) {
                // Four bytes per pixel, in the order red, green, blue, alpha. Rounding keeps the
                // nearest value: 0.78 * 255 = 198.9 is stored as 199.
                for (float c :
                     {kSky.r + (kSkyLow.r - kSky.r) * t, kSky.g + (kSkyLow.g - kSky.g) * t,
                      kSky.b + (kSkyLow.b - kSky.b) * t, 1.0f})
                    p->pixels.push_back(static_cast<unsigned char>(std::lround(c * 255)));
            }
        }
        return p;
    }();
    return sky;
}

}  // namespace

// Makes a new picture on each call, unlike the shared sky. Channels must lie within 0 to 1 to fit
// a byte once scaled.
std::shared_ptr<const engine::ui::Picture> SolidPicture(const std::string& name,
                                                        engine::Color color) {
    auto p = std::make_shared<engine::ui::Picture>();
    p->name = name;
    p->width = 2;
    p->height = 2;
    for (int i = 0; i < 4; ++i)
        for (float c : {color.r, color.g, color.b, color.a})
            p->pixels.push_back(static_cast<unsigned char>(std::lround(c * 255)));
    return p;
}

GameObject& MakeScreenCanvas(engine::Engine& e, const std::string& name) {
    GameObject& canvas = MakeFill(e, nullptr, name);
    canvas.AddComponent<engine::ui::Canvas>();
    auto& background = MakeFill(e, &canvas, "Background").AddComponent<engine::ui::Image>();
    background.sprite = SkyPicture();
    widgets::FitToSafeArea(e, canvas);  // above the sky
    return canvas;
}

MenuFrame BuildTitleBar(engine::Engine& e, GameObject& screen, const std::string& title,
                        engine::Callback<> onBack) {
    GameObject& canvas = widgets::SafeArea(screen);
    constexpr float kEdge = 20;
    constexpr float kHeight = 150;
    // 75 is half the button's width, so its left side sits kEdge from the screen area's edge.
    MakeButton(e, canvas, "BackButton", {{0, 1}, {kEdge + 75, kTitleRowY}, {150, kHeight}}, "<",
               kPlum, std::move(onBack));
    MakeLabel(e, canvas, "Title", {{0.5f, 1}, {-40, kTitleRowY}, {520, kHeight}}, title, 60, kInk)
        .bold = true;
    constexpr float kWidth = 320;
    GameObject& badge =
        MakePanel(e, canvas, "CoinBadge",
                  {{1, 1}, {-kEdge - kWidth / 2, kTitleRowY}, {kWidth, kHeight}}, kPlum);
    // The box ends 125 - 210 / 2 = 20 short of the badge's right side; aligned right, a longer
    // amount grows toward the coin.
    auto& coins = MakeLabel(e, badge, "CoinText", {{1, 0.5f}, {-125, 0}, {210, 100}}, "", 48);
    coins.align = engine::ui::TextAlign::Right;
    MakeRect(e, badge, "CoinIcon", {{0, 0.5f}, {55, 0}, {74, 74}})
        .AddComponent<engine::ui::Image>()
        .sprite = widgets::CoinPicture();
    // The frame owns nothing: its pointers hold only while these scene objects exist.
    return {&canvas, &badge, &coins};
}

}  // namespace scenes::menu
