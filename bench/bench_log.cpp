// The heap allocations of a debug-log line that nobody shows, counted on the writing thread: with
// no subscriber at all, and with the quiet driver's output, which keeps every line for `expect
// log` but prints none of the plain ones. Each line is longer than a string keeps inline, so that
// a copy of it would show. The lines logged before the count are the warm-up a running game has
// had; the sites of any allocation are listed on standard error.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "app/core/ScenarioOutput.h"
#include "bench/CountedAllocations.h"
#include "engine/Log.h"

namespace {

constexpr int kWarmUpLines = 100;
constexpr int kCountedLines = 1000;
constexpr std::string_view kLine =
    "A line of the debug log that the player never sees, longer than any inline string";

void BM_UnshownLogLineAllocations(benchmark::State& state) {
    if (const std::string fault = bench::CountingFault(); !fault.empty()) {
        state.SkipWithError(("the allocation count is broken: " + fault).c_str());
        return;
    }
    const bool driverQuiet = state.range(0) == 1;
    std::int64_t made = 0;
    std::vector<std::string> sites;
    for (auto _ : state) {
        std::ostringstream out;
        std::optional<app::ScenarioOutput> output;
        if (driverQuiet) output.emplace(out, /*quiet=*/true);
        for (int i = 0; i < kWarmUpLines; ++i) engine::Log::Info(kLine);
        bench::StartRecordingSites();
        const std::int64_t before = bench::AllocationsSoFar();
        for (int i = 0; i < kCountedLines; ++i) engine::Log::Info(kLine);
        made = bench::AllocationsSoFar() - before;
        sites = bench::DescribeSites(bench::StopRecordingSites(), 8);
        if (driverQuiet && output->LogLineCount() != kWarmUpLines + kCountedLines) {
            state.SkipWithError("the driver's output did not keep every line");
            break;
        }
        if (!out.str().empty()) {
            state.SkipWithError(("a quiet driver printed a plain line: " + out.str()).c_str());
            break;
        }
    }
    for (const std::string& site : sites) std::fprintf(stderr, "  %s\n", site.c_str());
    state.counters["allocs_per_line"] = static_cast<double>(made) / kCountedLines;
    state.SetLabel(driverQuiet ? "the quiet driver's output" : "no subscriber");
}

BENCHMARK(BM_UnshownLogLineAllocations)->Arg(0)->Arg(1)->Iterations(1);

}  // namespace
