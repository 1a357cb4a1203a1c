// Stands in for a window module that does not fit the binary (WindowModuleTest.cpp), built in one
// of three kinds: from another build, needing code the binary does not have; with an entry point
// of another version; or some other library under the module's name, with no entry point.
#include "app/core/WindowModule.h"

#if defined(TR_STALE_NEEDS_OTHER_CODE)
void CodeOfAnotherBuild();

extern "C" const app::WindowModule* tressrun_window_module() {
    CodeOfAnotherBuild();
    return nullptr;
}
#elif defined(TR_STALE_OTHER_VERSION)
extern "C" const app::WindowModule* tressrun_window_module() {
    static constexpr app::WindowModule module{app::kWindowModuleVersion + 1, nullptr};
    return &module;
}
#else
extern "C" int SomethingElse() {
    return 0;
}
#endif
