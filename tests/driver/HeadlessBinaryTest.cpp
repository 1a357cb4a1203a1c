// The headless binary plays the same game without the desktop: it must not pull in a window,
// audio or GL library (the start-up would pay for loading them), and it says so when asked for a
// window. tressrun run with --headless must not load one either: its window comes from a module
// loaded only when a window opens.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/headless/TempDirectory.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

constexpr const char* kDesktopLibraries[] = {"libSDL2",     "libGL",      "libEGL",    "libepoxy",
                                             "libX11",      "libwayland", "libasound", "libpulse",
                                             "libfreetype", "libsystemd", "libvorbis", "libdbus"};

TEST(HeadlessBinary, LinksNoDesktopAudioOrGlLibrary) {
    const std::string libraries =
        driver_test::ShellOutput(std::string("ldd ") + TR_HEADLESS_BINARY);
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    for (const char* desktop : kDesktopLibraries)
        EXPECT_EQ(libraries.find(desktop), std::string::npos) << desktop << " in\n" << libraries;
}

// Every library the dynamic loader opens during a headless run of a level, dlopen included.
TEST(HeadlessBinary, AHeadlessRunOfEitherBinaryLoadsNoDesktopAudioOrGlLibrary) {
    const platform::TempDirectory dir;
    const std::string script = (dir.Path() / "level.scenario").string();
    std::ofstream(script) << "pref set SelectedLevel int 0\nscene Game\nautopilot rich\n"
                             "seconds 2\n";
    for (const char* binary : {TR_HEADLESS_BINARY, TR_BINARY}) {
        const std::string loaded = driver_test::ShellOutput(
            "LD_DEBUG=files " + std::string(binary) + " --headless --quiet --data-dir " +
            (dir.Path() / "data").string() + " --script " + script +
            " 2>&1 >/dev/null; echo status $?");
        ASSERT_NE(loaded.find("libc.so"), std::string::npos) << binary << ":\n" << loaded;
        EXPECT_NE(loaded.find("status 0"), std::string::npos) << binary << ":\n" << loaded;
        for (const char* desktop : kDesktopLibraries)
            EXPECT_EQ(loaded.find(desktop), std::string::npos)
                << binary << " loaded " << desktop << ":\n"
                << loaded;
    }
}

TEST(HeadlessBinary, AWindowedRunIsRefusedWithAHint) {
    const std::string out =
        driver_test::ShellOutput(std::string(TR_HEADLESS_BINARY) + " 2>&1; echo status $?");
    EXPECT_NE(out.find("this binary has no window"), std::string::npos) << out;
    EXPECT_NE(out.find("status 2"), std::string::npos) << out;
}

// Opened from a notification on the command line: a coin gift is what the daily reward then
// pays; data that is no gift opens the game as usual; the option without its data is refused.
TEST(HeadlessBinary, OpensFromANotificationGivenOnTheCommandLine) {
    const platform::TempDirectory dir;
    const std::string script = (dir.Path() / "claim.scenario").string();
    struct Case {
        const char* data;
        const char* coins;   // after the claim
        const char* reward;  // the gift waiting before any screen opens, when checked
    };
    for (const Case c :
         {Case{"GiveCoin_800", "800", "800"}, Case{"GiveCoin_10000", "5000", nullptr},
          Case{"GiveCoin_lots", "50", "0"}, Case{"hello", "50", "0"}}) {
        std::ofstream file(script);
        if (c.reward) file << "expect game currentReward " << c.reward << "\n";
        file << "scene DailyReward\nframes 2\ntap onClamButtonClick\nexpect pref coins " << c.coins
             << "\n";
        file.close();
        const std::string out = driver_test::ShellOutput(
            std::string(TR_HEADLESS_BINARY) + " --headless --quiet --script " + script +
            " --open-notification '" + c.data + "' 2>&1; echo status $?");
        EXPECT_NE(out.find("status 0"), std::string::npos) << c.data << ":\n" << out;
        EXPECT_EQ(out.find("FAIL"), std::string::npos) << c.data << ":\n" << out;
    }
    const std::string missing =
        driver_test::ShellOutput(std::string(TR_HEADLESS_BINARY) + " --headless --script " +
                                 script + " --open-notification 2>&1; echo status $?");
    EXPECT_NE(missing.find("status 2"), std::string::npos) << missing;
}

}  // namespace
