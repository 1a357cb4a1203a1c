#pragma once
// A run with a window, for builds that have a desktop backend.
#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

[[nodiscard]] int RunWindowed(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
