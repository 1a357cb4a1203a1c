// `tressrun --script S --screenshot OUT.png` runs the script in a window and saves its last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <unistd.h>

#include "tests/desktop/backend/DesktopTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct ScreenshotRun {
    int status = -1;
    desktop_test::Png png;
};

ScreenshotRun RunWithScreenshot(const std::string& script, const std::string& extra = {}) {
    desktop_test::UseOffscreenVideoWithoutDisplay();
    // Own folder per process and test: ctest runs the tests (and their xvfb twins) side by side.
    const fs::path dir = fs::temp_directory_path() /
                         ("tr_screenshot_" + std::to_string(getpid()) + "_" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
    const fs::path scriptPath = dir / "run.scenario";
    const fs::path png = dir / "out.png";
    fs::remove(png);
    std::ofstream(scriptPath) << script;
    const std::string command = std::string(TR_BINARY) + " --quiet --data-dir " +
                                (dir / "data").string() + " --script " + scriptPath.string() +
                                " --screenshot " + png.string() + extra + " > " +
                                (dir / "out.txt").string() + " 2>&1";
    ScreenshotRun run;
    run.status = std::system(command.c_str());
    run.png = desktop_test::ReadPng(png.string());
    fs::remove_all(dir);
    return run;
}

TEST(ScreenshotCommand, SavesTheLastFrameOfTheScriptAsANonBlankPicture) {
    const ScreenshotRun run = RunWithScreenshot("until-scene HomeScreen\nframes 10\n");
    ASSERT_EQ(run.status, 0);
    ASSERT_EQ(run.png.width, 540);  // the default portrait window
    ASSERT_EQ(run.png.height, 960);
    std::set<int> colours;
    for (int y = 0; y < run.png.height; y += 4)
        for (int x = 0; x < run.png.width; x += 4) {
            const auto p = run.png.At(x, y);
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    EXPECT_GT(colours.size(), 50u);
    // The sky runs from a deeper blue at the top to a paler one at the bottom.
    const auto top = run.png.At(10, 5);
    const auto bottom = run.png.At(10, 950);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(bottom.r, top.r);
}

TEST(ScreenshotCommand, WindowSizeComesFromTheCommandLine) {
    const ScreenshotRun run = RunWithScreenshot("frames 2\n", " --window 360x640");
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.png.width, 360);
    EXPECT_EQ(run.png.height, 640);
}

}  // namespace

namespace {

// What the picture of a level in play must show: the pale road under the runner, the sky above
// the track, red obstacles and saturated item colours against the road.
TEST(ScreenshotCommand, TheGameSceneShowsTheTrackAndItsColours) {
    const ScreenshotRun run = RunWithScreenshot(
        "pref set SelectedLevel int 1\nscene Game\nautopilot straight\nseconds 2\n");
    ASSERT_EQ(run.status, 0);
    const auto road = run.png.At(run.png.width / 2, run.png.height * 5 / 6);
    EXPECT_GT(std::min({road.r, road.g, road.b}), 180) << "the road is light";
    const auto sky = run.png.At(run.png.width / 2, 4);
    EXPECT_GT(sky.b, sky.r) << "the sky is blue";
    int red = 0, blue = 0;
    for (int y = 0; y < run.png.height; y += 2)
        for (int x = 0; x < run.png.width; x += 2) {
            const auto p = run.png.At(x, y);
            if (p.r > 140 && p.g < 70 && p.b < 70) ++red;
            if (p.b > 150 && p.b > p.r + 60 && p.b > p.g + 30) ++blue;
        }
    EXPECT_GT(red, 50) << "deadly obstacles are red";
    EXPECT_GT(blue, 50) << "rich bottles are blue";
}

}  // namespace
