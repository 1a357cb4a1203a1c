// tressrun opens its window from tressrun-window.so beside it: a copy of the binary finds the
// module beside the copy; a missing, damaged or mismatched module is refused with the loader's
// reason and a non-zero status, never a crash; and the module carries none of the binary's own
// code (a second engine would split the game's state in two).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/headless/TempDirectory.h"
#include "tests/desktop/backend/DesktopTestSupport.h"
#include "tests/driver/DriverTestSupport.h"

namespace {

namespace fs = std::filesystem;

// A copy of tressrun in a folder of its own, with `module` (if any) beside it as its window.
fs::path CopyOfTheBinary(const fs::path& dir, const fs::path& module) {
    const fs::path binary = dir / "tressrun";
    fs::copy_file(TR_BINARY, binary);
    if (!module.empty()) fs::copy_file(module, dir / "tressrun-window.so");
    return binary;
}

TEST(WindowModule, ACopyOfTheBinaryOpensTheWindowBesideIt) {
    desktop_test::UseOffscreenVideoWithoutDisplay();
    const platform::TempDirectory dir;
    const fs::path binary = CopyOfTheBinary(dir.Path(), TR_WINDOW_MODULE);
    std::ofstream(dir.Path() / "run.scenario") << "until-scene HomeScreen\nframes 2\n";
    const fs::path png = dir.Path() / "out.png";
    const std::string out = driver_test::ShellOutput(
        binary.string() + " --quiet --data-dir " + (dir.Path() / "data").string() + " --script " +
        (dir.Path() / "run.scenario").string() + " --screenshot " + png.string() +
        " 2>&1; echo status $?");
    EXPECT_NE(out.find("status 0"), std::string::npos) << out;
    EXPECT_EQ(desktop_test::ReadPng(png.string()).width, 540) << out;
}

TEST(WindowModule, AMissingDamagedOrMismatchedModuleIsRefusedWithTheReason) {
    const platform::TempDirectory scratch;
    const fs::path damaged = scratch.Path() / "damaged.so";
    std::ofstream(damaged) << std::string(256, 'x');
    struct Case {
        const char* what;
        fs::path module;     // beside the copy; none when empty
        const char* reason;  // in the message
    };
    for (const Case& c :
         {Case{"missing", {}, "No such file"}, Case{"damaged", damaged, "invalid ELF header"},
          Case{"needs code this binary lacks", TR_STALE_MODULE_NEEDS_OTHER_CODE,
               "undefined symbol: _Z18CodeOfAnotherBuildv"},
          Case{"no entry point", TR_STALE_MODULE_NO_ENTRY,
               "undefined symbol: tressrun_window_module"},
          Case{"another version", TR_STALE_MODULE_OTHER_VERSION, "is from another build"}}) {
        const platform::TempDirectory dir;
        const fs::path binary = CopyOfTheBinary(dir.Path(), c.module);
        // No display either: were the module wrongly taken, the run would stop at the display.
        const std::string out =
            driver_test::ShellOutput("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                     binary.string() + " 2>&1; echo status $?");
        EXPECT_NE(out.find("tressrun: cannot open the window: "), std::string::npos)
            << c.what << ":\n"
            << out;
        EXPECT_NE(out.find(c.reason), std::string::npos) << c.what << ":\n" << out;
        EXPECT_NE(out.find("status 2"), std::string::npos) << c.what << ":\n" << out;
    }
}

// The names `file`'s symbol table (`nm` with `options`) defines with one of `kinds`.
std::set<std::string> Defined(const std::string& options, const std::string& file,
                              const std::string& kinds) {
    std::istringstream lines(driver_test::ShellOutput("nm --defined-only " + options + " " + file));
    std::set<std::string> names;
    std::string address, kind, name;
    while (lines >> address >> kind >> name)
        if (kinds.find(kind) != std::string::npos) names.insert(name);
    for (const char* marker : {"_edata", "_end", "__bss_start", "_init", "_fini"})
        names.erase(marker);
    return names;
}

// Code or data of the binary's in the module would be a second engine, log or registry, apart
// from the one the game runs on. Each object of the shared kinds both define (an inline variable,
// a static of an inline function, type information) must come from the binary: it exports them.
TEST(WindowModule, TakesTheBinarysCodeAndDataNeverACopy) {
    const std::set<std::string> binary = Defined("", TR_BINARY, "TDBRuVW");
    const std::set<std::string> exported = Defined("-D", TR_BINARY, "TDBRuVW");
    ASSERT_GT(binary.size(), 1000u);
    for (const std::string& name : Defined("-D", TR_WINDOW_MODULE, "TDBR"))
        EXPECT_EQ(binary.count(name), 0u) << name << " is defined in both";
    for (const std::string& name : Defined("-D", TR_WINDOW_MODULE, "uV")) {
        if (binary.count(name) != 0) {
            EXPECT_EQ(exported.count(name), 1u) << name << " is not exported";
        }
    }
}

}  // namespace
