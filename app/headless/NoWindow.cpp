// The headless binary has no window and loads no desktop, audio or GL library: it starts in a few
// milliseconds, which is what the tests, the benches and the scripted runs want.
#include "app/core/WindowedRun.h"

namespace app {

int RunWindowed(const Options&, std::ostream&, std::ostream& err) {
    err << "tressrun: this binary has no window; run it with --headless --script FILE, or use "
           "tressrun for the window\n";
    return 2;
}

}  // namespace app
