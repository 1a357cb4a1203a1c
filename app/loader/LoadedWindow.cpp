// tressrun opens its window through the window module beside it (app/core/WindowModule.h): the
// module and the SDL, GL and sound libraries it needs are loaded here, when a window is asked for,
// so that a run with --headless starts as lean as the headless binary.
#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/core/WindowModule.h"
#include "app/core/WindowedRun.h"

namespace app {

namespace {

// The module sits next to the binary, whatever the directory it was started from.
std::filesystem::path ModulePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path() : self.parent_path()) / kWindowModuleFile;
}

// What the dynamic loader says went wrong.
std::string LoaderError() {
    const char* text = dlerror();
    return text != nullptr ? text : "the dynamic loader gave no reason";
}

int Refuse(std::ostream& err, const std::string& why) {
    err << "tressrun: cannot open the window: " << why
        << "\n(the window needs tressrun-window.so beside tressrun, from the same build; "
           "tressrun --headless --script FILE runs without it)\n";
    return 2;
}

}  // namespace

int RunWindowed(const Options& options, std::ostream& out, std::ostream& err) {
    const std::filesystem::path path = ModulePath();
    // Every symbol is bound now, so that a module that does not fit this binary is refused here
    // with the loader's words rather than failing halfway through a frame. The module is never
    // closed: its code runs until the process exits (threads, handlers, static objects).
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return Refuse(err, LoaderError());
    using Entry = const WindowModule* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, kWindowModuleEntry));
    if (entry == nullptr) return Refuse(err, LoaderError());
    const WindowModule* module = entry();
    if (module == nullptr || module->version != kWindowModuleVersion || module->run == nullptr)
        return Refuse(err, path.string() + " is from another build of the game");
    return module->run(options, out, err);
}

}  // namespace app
