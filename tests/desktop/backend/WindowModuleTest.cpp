// tressrun opens its window from tressrun-window.so beside it: a copy of the binary finds the
// module beside the copy; a missing, damaged or mismatched module is refused with the loader's
// reason and a non-zero status, never a crash; and the module carries none of the binary's own
// code (a second engine would split the game's state in two).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// A dynamic symbol's name and its version ("name@@VERSION", "name@VERSION"), apart.
std::pair<std::string, std::string> NameAndVersion(const std::string& symbol) {
    const std::size_t at = symbol.find('@');
    if (at == std::string::npos) return {symbol, ""};
    return {symbol.substr(0, at), symbol.substr(symbol.find_first_not_of('@', at))};
}

// The names `file`'s symbol table (`nm` with `options`) defines with one of `kinds`, with their
// versions (none for most).
std::map<std::string, std::string> DefinedWithVersions(const std::string& options,
                                                       const std::string& file,
                                                       const std::string& kinds) {
    std::istringstream lines(driver_test::ShellOutput("nm --defined-only " + options + " " + file));
    std::map<std::string, std::string> names;
    std::string address, kind, symbol;
    while (lines >> address >> kind >> symbol)
        if (kinds.find(kind) != std::string::npos) names.insert(NameAndVersion(symbol));
    for (const char* marker : {"_edata", "_end", "__bss_start", "_init", "_fini"})
        names.erase(marker);
    return names;
}

// The names alone.
std::set<std::string> Defined(const std::string& options, const std::string& file,
                              const std::string& kinds) {
    std::set<std::string> names;
    for (const auto& [name, version] : DefinedWithVersions(options, file, kinds))
        names.insert(name);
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

// Where the binary holds the C++ runtime, the module links none and takes each part of it that it
// calls (operator new and delete, exceptions, type information, streams) from the binary: one
// heap, one exception machinery and one cout for the game. The binary's exports carry a version
// of its own, so the system's C++ libraries the window brings in (sound decoders, GL drivers),
// which ask for the shared runtime's versions, keep to their own copy and never bind to ours.
TEST(WindowModule, TakesTheCppRuntimeFromTheBinaryThatHoldsIt) {
    const auto needed = [](const char* file) {
        return driver_test::ShellOutput(std::string("readelf -d ") + file + " | grep NEEDED");
    };
    if (needed(TR_BINARY).find("libstdc++") != std::string::npos)
        GTEST_SKIP() << "this build's binary links the shared C++ runtime";
    EXPECT_EQ(needed(TR_WINDOW_MODULE).find("libstdc++"), std::string::npos)
        << needed(TR_WINDOW_MODULE);
    const std::map<std::string, std::string> exported =
        DefinedWithVersions("-D", TR_BINARY, "TDBRuVW");
    std::istringstream lines(
        driver_test::ShellOutput(std::string("nm -D --undefined-only ") + TR_WINDOW_MODULE));
    std::string kind, symbol;
    int runtimeNames = 0;
    while (lines >> kind >> symbol) {
        const auto [name, version] = NameAndVersion(symbol);
        EXPECT_EQ(version.find("GLIBCXX"), std::string::npos) << symbol;
        EXPECT_EQ(version.find("CXXABI"), std::string::npos) << symbol;
        // libc's C++ support (__cxa_atexit) is not the C++ runtime's.
        const bool cpp = name.rfind("_Z", 0) == 0 || name.rfind("__cxa_", 0) == 0 ||
                         name.rfind("__gxx_", 0) == 0 || name == "__dynamic_cast";
        if (!cpp || version.rfind("GLIBC_", 0) == 0) continue;
        ++runtimeNames;
        const auto found = exported.find(name);
        if (found == exported.end()) {
            ADD_FAILURE() << name << " is not exported by the binary";
            continue;
        }
        EXPECT_EQ(found->second, "TRESSRUN_WINDOW") << name;
    }
    for (const char* used : {"_Znwm", "_ZdlPvm", "__cxa_throw", "__gxx_personality_v0",
                             "_ZTVN10__cxxabiv117__class_type_infoE"})
        EXPECT_EQ(exported.count(used), 1u) << used;
    EXPECT_GT(runtimeNames, 20);
}

// One line of the dynamic loader's account of its bindings (LD_DEBUG=bindings): "binding file
// FROM [0] to TO [0]: normal symbol `NAME' [VERSION]".
struct Binding {
    std::string from, to, name, version;
};

std::vector<Binding> Bindings(const fs::path& dir) {
    std::vector<Binding> found;
    for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            const std::size_t from = line.find("binding file ");
            const std::size_t to = line.find(" to ", from);
            const std::size_t name = line.find('`', to);
            const std::size_t end = line.find('\'', name);
            if (from == std::string::npos || to == std::string::npos || name == std::string::npos ||
                end == std::string::npos)
                continue;
            const auto path = [&line](std::size_t begin, std::size_t stop) {
                return line.substr(begin, line.rfind(" [", stop) - begin);
            };
            const std::size_t open = line.find('[', end);
            found.push_back({path(from + 13, to), path(to + 4, name),
                             line.substr(name + 1, end - name - 1),
                             open == std::string::npos
                                 ? ""
                                 : line.substr(open + 1, line.find(']', open) - open - 1)});
        }
    }
    return found;
}

// The same at run time, with the window open and its libraries loaded (the GL driver and sound
// decoders, which link the shared C++ runtime): each call of the module's into the runtime is
// bound to the binary, none to the shared runtime, and no other library is bound to the binary's
// runtime. (Other libraries may share the inline functions and type information the module defines
// too, one copy for all, and the C library's data the binary holds a copy of.)
TEST(WindowModule, TheWindowsLibrariesKeepToTheirRuntimeAndTheModuleToTheBinarys) {
    if (driver_test::ShellOutput(std::string("readelf -d ") + TR_BINARY + " | grep NEEDED")
            .find("libstdc++") != std::string::npos)
        GTEST_SKIP() << "this build's binary links the shared C++ runtime";
    desktop_test::UseOffscreenVideoWithoutDisplay();
    const platform::TempDirectory dir;
    const fs::path log = dir.Path() / "bindings";
    fs::create_directory(log);
    std::ofstream(dir.Path() / "run.scenario") << "until-scene HomeScreen\nframes 2\n";
    const std::string out = driver_test::ShellOutput(
        "LD_DEBUG=bindings LD_DEBUG_OUTPUT=" + (log / "ld").string() + " " + TR_BINARY +
        " --quiet --data-dir " + (dir.Path() / "data").string() + " --script " +
        (dir.Path() / "run.scenario").string() + " 2>&1; echo status $?");
    ASSERT_NE(out.find("status 0"), std::string::npos) << out;
    const std::string binary = TR_BINARY, module = TR_WINDOW_MODULE;
    const std::set<std::string> shared = Defined("-D", module, "uVvWw");
    int moduleToBinary = 0;
    for (const Binding& b : Bindings(log)) {
        if (b.from == module) {
            EXPECT_EQ(b.to.find("libstdc++"), std::string::npos) << b.name << " bound to " << b.to;
            if (b.to == binary) ++moduleToBinary;
        } else if (b.to == binary && b.from != binary) {
            EXPECT_TRUE(shared.count(b.name) != 0 || b.version.rfind("GLIBC_", 0) == 0)
                << b.from << " is bound to the binary's " << b.name;
        }
    }
    EXPECT_GT(moduleToBinary, 20);
}

}  // namespace
