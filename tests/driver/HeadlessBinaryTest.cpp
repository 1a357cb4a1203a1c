// The headless binary plays the same game without the desktop: it must not pull in a window,
// audio or GL library (the start-up would pay for loading them), and it says so when asked for a
// window.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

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

}  // namespace
