#pragma once
// A run without a window: the script (or just --frames N) against the headless platform.
// Exit status 0 when every expectation held, 1 when one failed, 2 when the script cannot be read.
#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

[[nodiscard]] int RunHeadless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
