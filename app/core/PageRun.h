#pragma once
// The browser build's play: the game on the page, with the page's own store and real time.
#include <ostream>

#include "app/core/CommandLine.h"

namespace app {

// True when the module runs in a browser page rather than under node.
[[nodiscard]] bool InPage();
// Starts the game on the page and returns at once; the page runs it from then on.
[[nodiscard]] int RunInPage(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
