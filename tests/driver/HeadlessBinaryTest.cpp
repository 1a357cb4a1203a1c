// The headless binary plays the same game without the desktop: it must not pull in a window,
// audio or GL library (the start-up would pay for loading them), and it says so when asked for a
// window.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless/TempDirectory.h"

namespace {

std::string Output(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

TEST(HeadlessBinary, LinksNoDesktopAudioOrGlLibrary) {
    const std::string libraries = Output(std::string("ldd ") + TR_HEADLESS_BINARY);
    ASSERT_NE(libraries.find("libc.so"), std::string::npos) << libraries;
    for (const char* desktop : {"libSDL2", "libGL", "libEGL", "libepoxy", "libX11", "libwayland",
                                "libasound", "libpulse", "libfreetype"})
        EXPECT_EQ(libraries.find(desktop), std::string::npos) << desktop << " in\n" << libraries;
}

TEST(HeadlessBinary, AWindowedRunIsRefusedWithAHint) {
    const std::string out = Output(std::string(TR_HEADLESS_BINARY) + " 2>&1; echo status $?");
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
        const std::string out =
            Output(std::string(TR_HEADLESS_BINARY) + " --headless --quiet --script " + script +
                   " --open-notification '" + c.data + "' 2>&1; echo status $?");
        EXPECT_NE(out.find("status 0"), std::string::npos) << c.data << ":\n" << out;
        EXPECT_EQ(out.find("FAIL"), std::string::npos) << c.data << ":\n" << out;
    }
    const std::string missing = Output(std::string(TR_HEADLESS_BINARY) + " --headless --script " +
                                       script + " --open-notification 2>&1; echo status $?");
    EXPECT_NE(missing.find("status 2"), std::string::npos) << missing;
}

}  // namespace
