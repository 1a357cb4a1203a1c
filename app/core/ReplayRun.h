#pragma once
// `tressrun --headless --replay FILE [--script FILE]`: the recorded session played again frame by
// frame with no window and no network. The script's before-launch lines (trace-prefs) run before
// the launch, its other lines after the last recorded frame (dump, expect). Prints one `replay:`
// line that says what was played and whether it matched the recording. Exit status 0 when it
// matched and every expect held, 1 at a divergence or a failed expect, 2 for a file that is
// refused (the message says why) or a script that cannot be read.
#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

[[nodiscard]] int RunReplay(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
