#pragma once
// Mesa's EGL and GL drivers (llvmpipe's shader compiler among them) keep a few allocations past
// their unloading, which the leak checker of sanitised builds would report against every run that
// opens a window. Calls into the driver that allocate for its own keeping run inside one of these;
// what they allocate is the driver's, not ours. Without the sanitiser it does nothing.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::gles {

struct DriverAllocations {
#if defined(__SANITIZE_ADDRESS__)
    DriverAllocations() {
        __lsan_disable();
    }
    ~DriverAllocations() {
        __lsan_enable();
    }
#else
    DriverAllocations() {}  // NOLINT: user-provided, so the unused-variable warning stays away
    ~DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace platform::gles
