// A real window (offscreen when there is no display) draws a small scene and a screen of UI; the
// saved picture must show the sky, the road, the coloured items and the UI where they belong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/DesktopRunner.h"
#include "tests/desktop/backend/DesktopTestSupport.h"

namespace {

using desktop_test::Png;
using engine::Color;
using engine::GameObject;

void Mesh(engine::Engine& e, const char* kind, engine::Vec3 at, engine::Vec3 scale, Color color) {
    GameObject& o = e.CreateObject(kind);
    o.GetTransform().SetLocalPosition(at);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::MeshRenderer>();
    r.mesh = kind;
    r.sharedMaterial = engine::MakeMaterial(color);
}

void BuildScene(engine::Engine& e) {
    GameObject& cam = e.CreateObject("Camera");
    cam.GetTransform().SetLocalPosition({0, 2, -6});
    cam.AddComponent<engine::Camera>().backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    Mesh(e, "plane", {0, 0, 20}, {0.6f, 1, 5}, {0.85f, 0.85f, 0.82f, 1});
    Mesh(e, "box", {-1.2f, 0.6f, 0}, {1, 1.2f, 1}, {0.95f, 0.1f, 0.1f, 1});
    Mesh(e, "shampoo", {1.2f, 0, 0}, {1, 1, 1}, {0.15f, 0.35f, 0.95f, 1});

    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    GameObject& panel = e.CreateObject("TopBar", &canvas);
    auto& rect = panel.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.sizeDelta = {0, 200};
    panel.AddComponent<engine::ui::Image>().color = {0.1f, 0.8f, 0.2f, 1};
    GameObject& label = e.CreateObject("Label", &panel);
    auto& labelRect = label.AddComponent<engine::ui::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    auto& text = label.AddComponent<engine::ui::Text>();
    text.text = "1,234";
    text.fontSize = 120;
}

bool Reddish(Png::Pixel p) {
    return p.r > 150 && p.g < 90 && p.b < 90;
}
bool Bluish(Png::Pixel p) {
    return p.b > 150 && p.r < 110 && p.g < 150;
}
bool Greenish(Png::Pixel p) {
    return p.g > 150 && p.r < 80 && p.b < 100;
}
bool White(Png::Pixel p) {
    return p.r > 235 && p.g > 235 && p.b > 235;
}

TEST(WindowRender, SceneAndUiShowTheirColoursWhereTheyBelong) {
    desktop_test::UseOffscreenVideoWithoutDisplay();
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tr_window_render_" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::filesystem::remove(path);
    {
        engine::Engine e;
        e.Scenes().Add("Test", BuildScene);
        e.LoadSceneNow("Test");
        platform::sdl::DesktopOptions options;
        options.width = 270;
        options.height = 480;
        options.hidden = true;
        options.windowInput = false;
        platform::sdl::DesktopSession session(e, options);
        ASSERT_TRUE(session.PumpEvents());
        e.Tick(1.0 / 60);
        session.Present(path);
    }
    const Png png = desktop_test::ReadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(png.width, 270);
    ASSERT_EQ(png.height, 480);

    // The top bar is the green UI strip across the top (200 of 1920 reference pixels: 50 here).
    EXPECT_TRUE(Greenish(png.At(5, 5)));
    EXPECT_TRUE(Greenish(png.At(264, 44)));
    // Its label is white text in the middle of the bar, outlined on the green.
    int white = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 60; x < 210; ++x) white += White(png.At(x, y)) ? 1 : 0;
    EXPECT_GT(white, 80);
    // Below the bar the sky is pale blue.
    const Png::Pixel sky = png.At(135, 70);
    EXPECT_GT(sky.b, 200);
    EXPECT_GT(sky.b, sky.r);
    // The road is light grey at the bottom centre.
    const Png::Pixel road = png.At(135, 470);
    EXPECT_GT(road.r, 150);
    EXPECT_NEAR(road.r, road.g, 25);
    // The red box stands left of the centre, the blue bottle right of it.
    int redLeft = 0, redRight = 0, blueLeft = 0, blueRight = 0;
    for (int y = 50; y < 480; ++y)
        for (int x = 0; x < 270; ++x) {
            const auto p = png.At(x, y);
            (x < 135 ? redLeft : redRight) += Reddish(p) ? 1 : 0;
            (x < 135 ? blueLeft : blueRight) += Bluish(p) ? 1 : 0;
        }
    EXPECT_GT(redLeft, 400);
    EXPECT_LT(redRight, 20);
    EXPECT_GT(blueRight, 200);
    EXPECT_LT(blueLeft, 20);
}

}  // namespace
