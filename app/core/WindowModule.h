#pragma once
// The window of tressrun lives in a module of its own (tressrun-window.so beside the binary),
// loaded only when a window opens: a run with --headless never maps SDL, GL or the sound
// libraries. The module uses the binary's engine and app code (the binary exports them), so there
// is one engine, one log and one set of registries whether or not a window is open. This is the
// one entry point across that boundary.
#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

// What the module hands the binary. `version` changes whenever this shape or the meaning of
// its calls does, so a module left over from an older build is refused rather than called.
struct WindowModule {
    int version = 0;
    int (*run)(const Options& options, std::ostream& out, std::ostream& err) = nullptr;
};

inline constexpr int kWindowModuleVersion = 1;
inline constexpr char kWindowModuleFile[] = "tressrun-window.so";
inline constexpr char kWindowModuleEntry[] = "tressrun_window_module";

}  // namespace app

// Defined by the module; found by name (kWindowModuleEntry) once it is loaded.
extern "C" const app::WindowModule* tressrun_window_module();
