// `tressrun --script S --screenshot OUT.png` runs the script in a window and saves its last frame.
#include <gtest/gtest.h>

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
    const ScreenshotRun run = RunWithScreenshot("until-scene DemoMenu\nframes 10\n");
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
