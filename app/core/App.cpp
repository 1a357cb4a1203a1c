/*
 * Turns the command line into one run and its exit code: a failed parse gives 2, help and version
 * print and give 0, and otherwise the first matching runner decides.
 */
#include "app/core/App.h"

#include <iostream>
#include <string>
#include <vector>

#include "app/core/CommandLine.h"
#include "app/core/HeadlessRun.h"
#include "app/core/PageRun.h"
#include "app/core/ReplayRun.h"
#include "app/core/WindowedRun.h"

namespace app {

int Main(int argc, char** argv) {
    // With argc 0 there is no program name to skip, so the list is empty.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.options) {
        std::cerr << "tressrun: " << parsed.error << "\nTry 'tressrun --help'.\n";
        return 2;
    }
    const Options& options = *parsed.options;
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "tressrun " << TR_VERSION << '\n';
        return 0;
    }
    // Comes before the plain headless test, which would take replays too.
    if (options.headless && options.replay) return RunReplay(options, std::cout, std::cerr);
    if (options.headless) return RunHeadless(options, std::cout, std::cerr);
    if (InPage()) return RunInPage(options, std::cout, std::cerr);
    return RunWindowed(options, std::cout, std::cerr);
}

}  // namespace app
