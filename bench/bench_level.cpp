// A whole level as the shipped binary plays it: level `n` with the careful autopilot for 70 s of
// game time (4 200 frames), run by the driver's own verbs in this process, then the same as a
// whole process of each shipped binary (`tressrun --headless` and `tressrun-headless`, with their
// peak RSS), and the start-up of each to its first frame. A
// level that logs an error, fails an expectation or does not win stops the bench with that text:
// timing a broken path would be worse than timing nothing.
//
// Also the heap allocations of a steady frame of that level and of whole runs, and a long track of
// the level's own patches, whose frame should cost the same however many patches there are.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/AppSession.h"
#include "app/core/ScenarioScript.h"
#include "bench/CountedAllocations.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/run/GameManager.h"
#include "scenes/game/RunFocus.h"
#include "scenes/game/TrackPatches.h"

extern char** environ;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevelSeconds = 70;
constexpr int kLevelFrames = kLevelSeconds * 60;

std::string LevelScript(int level) {
    return "pref set SelectedLevel int " + std::to_string(level) +
           "\nscene Game\nautopilot rich\nseconds " + std::to_string(kLevelSeconds) +
           "\nexpect game isGameOver True\nexpect game finalPatchRuning False\n";
}

// The first error written to the log while it lives.
class ErrorWatch {
  public:
    ErrorWatch()
        : id_(engine::Log::Subscribe([this](const engine::LogMessage& m) {
              if (m.type != engine::LogType::Error) return;
              std::lock_guard lock(mutex_);
              if (first_.empty()) first_ = m.text;
          })) {}
    ~ErrorWatch() { engine::Log::Unsubscribe(id_); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    [[nodiscard]] std::string First() const {
        std::lock_guard lock(mutex_);
        return first_;
    }

  private:
    mutable std::mutex mutex_;
    std::string first_;
    int id_;
};

// A headless session as the quiet driver starts one, its first scene loaded, its log watched.
struct QuietSession {
    static app::Options Quiet() {
        app::Options options;
        options.headless = true;
        options.quiet = true;
        return options;
    }
    QuietSession() : session(options, out) { session.Launch(app::ScenarioScript::Parse("")); }

    ErrorWatch errors;
    std::ostringstream out;
    const app::Options options = Quiet();
    app::AppSession session;
};

void SetPerFrame(benchmark::State& state, std::int64_t frames) {
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// In this process: the session's set-up and teardown are left out of the time.
void BM_WholeLevel(benchmark::State& state) {
    const app::ScenarioScript script =
        app::ScenarioScript::Parse(LevelScript(static_cast<int>(state.range(0))));
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ErrorWatch errors;
        std::ostringstream out;
        app::Options options;
        options.headless = true;
        options.quiet = true;
        auto session = std::make_unique<app::AppSession>(options, out);
        session->Launch(app::ScenarioScript::Parse(""));
        state.ResumeTiming();
        script.Run(session->Context());
        state.PauseTiming();
        const int failures = session->Context().Failures();
        session.reset();
        if (const std::string error = errors.First(); !error.empty()) {
            state.SkipWithError(("the level logged an error: " + error).c_str());
            break;
        }
        if (failures > 0) {
            state.SkipWithError(("the level did not win: " + out.str()).c_str());
            break;
        }
        frames += kLevelFrames;
        state.ResumeTiming();
    }
    SetPerFrame(state, frames);
}

BENCHMARK(BM_WholeLevel)->Arg(0)->Arg(9)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

// The driver's bot: what its look and its hand allocate is its own share of a frame.
constexpr std::string_view kBotCode[] = {"app::Autopilot", "app::AverageHand", "app::AimOf",
                                         "app::ChooseLane"};

// One window of steady frames: how many allocations the game thread made, in how many frames,
// how many of them on the bot's behalf, and where they came from.
struct FrameCount {
    int frames = 0;
    std::int64_t made = 0;
    std::int64_t framesAllocating = 0;
    std::int64_t byTheBot = 0;
    std::vector<std::string> sites;
    std::int64_t sitesLeftOut = 0;

    [[nodiscard]] double PerFrame(std::int64_t n) const { return static_cast<double>(n) / frames; }
};

// Up to `frames` frames, fewer if the run ends first (when `toTheEnd`).
FrameCount CountFrames(app::ScenarioContext& context, int frames, bool toTheEnd = false) {
    FrameCount count;
    count.frames = frames;
    bench::StartRecordingSites();
    for (int i = 0; i < frames; ++i) {
        if (toTheEnd && GameManager::isGameOver) {
            count.frames = i;
            break;
        }
        const std::int64_t before = bench::AllocationsSoFar();
        context.AdvanceFrame();
        const std::int64_t now = bench::AllocationsSoFar() - before;
        count.made += now;
        count.framesAllocating += now > 0 ? 1 : 0;
    }
    const auto sites = bench::StopRecordingSites();
    count.sitesLeftOut = bench::SitesLeftOut();
    count.byTheBot = bench::SitesThrough(sites, kBotCode);
    count.sites = bench::DescribeSites(sites, 8);
    return count;
}

// Where a window's allocations came from, on standard error beside the counters.
void PrintSites(const std::string& level, const char* window, const FrameCount& count) {
    std::fprintf(stderr,
                 "level %s, %s: %lld allocations in %d frames (%lld frames allocating, %lld by "
                 "the bot)\n",
                 level.c_str(), window, static_cast<long long>(count.made), count.frames,
                 static_cast<long long>(count.framesAllocating),
                 static_cast<long long>(count.byTheBot));
    for (const std::string& site : count.sites) std::fprintf(stderr, "  %s\n", site.c_str());
    if (count.sitesLeftOut > 0)
        std::fprintf(stderr, "  (%lld more not recorded)\n",
                     static_cast<long long>(count.sitesLeftOut));
}

// Allocations of the game thread per frame once the run is under way, through operator new and
// malloc alike (CountedAllocations.cpp): with the bot's hand off for a moment, the runner going
// straight on; then with the bot steering, split into the bot's share (the allocations made by
// its code) and the engine's and the game's. Each window's allocations are listed by call stack on
// standard error. Before them, the time of a steady steered frame. Each window must end with the
// run still going, or its frames were not steady run frames; and the counting is checked first, or
// a zero would mean nothing.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    // The launch's documents have landed and been read before the warm-up (they land whenever
    // the transfer thread is ready, in a few hundredths of a second of real time, held to real
    // time by http-wait: launch work, not a steady frame's). The shortest level runs 29 s: the
    // wait, the warm-up, the timed and the counted windows end before it does.
    constexpr int kWarmUpSeconds = 4;
    constexpr int kTimedFrames = 240;
    constexpr int kSteeredFrames = 720;
    constexpr int kHandOffFrames = 120;
    const auto level = std::to_string(state.range(0));
    const app::ScenarioScript warmUp = app::ScenarioScript::Parse(
        "pref set SelectedLevel int " + level +
        "\nscene Game\nautopilot rich\nhttp-wait 20\nseconds " + std::to_string(kWarmUpSeconds) +
        "\nexpect game isGameOver False\n");
    const app::ScenarioScript handOff = app::ScenarioScript::Parse("autopilot off\n");
    const app::ScenarioScript takeOver = app::ScenarioScript::Parse("autopilot rich\n");
    const app::ScenarioScript stillRunning =
        app::ScenarioScript::Parse("expect game isGameOver False\n");
    if (const std::string fault = bench::CountingFault(); !fault.empty()) {
        state.SkipWithError(("the allocation count is broken: " + fault).c_str());
        return;
    }
    FrameCount steered, alone;
    double steadyFrame = 0;
    for (auto _ : state) {
        QuietSession run;
        app::ScenarioContext& context = run.session.Context();
        warmUp.Run(context);
        // Without the bot first: a while later its hand off would end the run on some levels.
        handOff.Run(context);
        context.AdvanceFrame();  // the bot lets go on this one
        alone = CountFrames(context, kHandOffFrames);
        stillRunning.Run(context);
        takeOver.Run(context);
        context.AdvanceFrame();  // and takes the finger again on this one
        // The steered window's frames alone, timed without the counting around each.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimedFrames; ++i) context.AdvanceFrame();
        steadyFrame =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
            kTimedFrames;
        steered = CountFrames(context, kSteeredFrames);
        stillRunning.Run(context);
        if (const std::string error = run.errors.First(); !error.empty()) {
            state.SkipWithError(("the level logged an error: " + error).c_str());
            break;
        }
        if (context.Failures() > 0) {
            state.SkipWithError(("the run did not stay steady: " + run.out.str()).c_str());
            break;
        }
    }
    PrintSites(level, "bot's hand off", alone);
    PrintSites(level, "steered", steered);
    state.counters["steady_frame_us"] = steadyFrame * 1e6;
    state.counters["allocs_per_frame"] = steered.PerFrame(steered.made);
    state.counters["autopilot_allocs_per_frame"] = steered.PerFrame(steered.byTheBot);
    state.counters["engine_game_allocs_per_frame"] =
        steered.PerFrame(steered.made - steered.byTheBot);
    state.counters["frames_allocating"] = steered.PerFrame(steered.framesAllocating);
    state.counters["hand_off_allocs_per_frame"] = alone.PerFrame(alone.made);
}

BENCHMARK(BM_SteadyFrameAllocations)
    ->Arg(0)
    ->Arg(9)
    ->Arg(16)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Every level with the careful bot and with the average one, from a few seconds in to the frame
// the run ends on (the finale and a crash included): what a whole run allocates after its start,
// and where, on standard error. The first argument is the level, the second the bot (0 careful,
// 1 average).
void BM_RunAllocations(benchmark::State& state) {
    constexpr int kLongestRunFrames = 200 * 60;
    const auto level = std::to_string(state.range(0));
    const char* bot = state.range(1) == 0 ? "rich" : "average";
    const app::ScenarioScript start = app::ScenarioScript::Parse(
        "pref set SelectedLevel int " + level + "\nscene Game\nautopilot " + bot +
        "\nhttp-wait 20\nseconds 4\nexpect game isGameOver False\n");
    if (const std::string fault = bench::CountingFault(); !fault.empty()) {
        state.SkipWithError(("the allocation count is broken: " + fault).c_str());
        return;
    }
    FrameCount run;
    for (auto _ : state) {
        QuietSession launched;
        app::ScenarioContext& context = launched.session.Context();
        start.Run(context);
        run = CountFrames(context, kLongestRunFrames, /*toTheEnd=*/true);
        if (const std::string error = launched.errors.First(); !error.empty()) {
            state.SkipWithError(("the level logged an error: " + error).c_str());
            break;
        }
        if (context.Failures() > 0 || !GameManager::isGameOver) {
            state.SkipWithError(
                ("the run did not start or did not end: " + launched.out.str()).c_str());
            break;
        }
    }
    if (run.made > 0) PrintSites(level + " (" + bot + ")", "to the end", run);
    state.counters["frames"] = run.frames;
    state.counters["allocs"] = static_cast<double>(run.made);
    state.counters["allocs_per_frame"] = run.PerFrame(run.made);
}

BENCHMARK(BM_RunAllocations)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 29, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A shipped binary run as a shell would run it; its output is read back to check the run.
struct ProcessResult {
    int status = -1;
    std::string out;
    double peakRssMb = 0;
};

// The binaries timed: the window binary in its headless mode (what players' scripts run) and the
// headless one.
const char* BinaryOf(std::int64_t which) {
    return which == 0 ? TR_WINDOW_BINARY : TR_HEADLESS_BINARY;
}

ProcessResult RunBinary(const char* path, const std::filesystem::path& script) {
    ProcessResult result;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Through tr_peak_rss, which reports the binary's own peak resident size on its last line.
    std::string measure = TR_PEAK_RSS, binary = path, headless = "--headless", quiet = "--quiet",
                scriptFlag = "--script", scriptPath = script.string();
    char* argv[] = {measure.data(),    binary.data(),     headless.data(), quiet.data(),
                    scriptFlag.data(), scriptPath.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, measure.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    char buffer[4096];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.out.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    if (spawned != 0) return result;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    constexpr std::string_view kPeak = "peak_rss_kb=";
    const auto at = result.out.rfind(kPeak);
    if (at == std::string::npos) {
        result.status = -1;  // the measure did not finish: the run counts as failed
        return result;
    }
    result.peakRssMb = std::stod(result.out.substr(at + kPeak.size())) / 1024.0;
    result.out.erase(at);
    return result;
}

// Every iteration is a whole process: loading, the store's creation, the first scene, the script,
// and teardown. `frames` 0 is the start-up alone: the process ends after its first frame. The
// first argument picks the binary (BinaryOf).
void TimeProcess(benchmark::State& state, const std::string& scriptText, std::int64_t frames) {
    const std::filesystem::path script = std::filesystem::temp_directory_path() /
                                         ("tr_bench_" + std::to_string(getpid()) + ".scenario");
    std::ofstream(script) << scriptText;
    std::int64_t timedFrames = 0;
    double peakRss = 0;
    for (auto _ : state) {
        const ProcessResult run = RunBinary(BinaryOf(state.range(0)), script);
        peakRss = std::max(peakRss, run.peakRssMb);
        if (run.status != 0 || run.out.find("error:") != std::string::npos ||
            run.out.find("FAIL:") != std::string::npos) {
            state.SkipWithError(("the run failed (status " + std::to_string(run.status) +
                                 "): " + run.out.substr(0, 400))
                                    .c_str());
            break;
        }
        timedFrames += frames;
    }
    std::filesystem::remove(script);
    if (frames > 0) SetPerFrame(state, timedFrames);
    state.counters["peak_rss_mb"] = peakRss;
    state.SetLabel(BinaryOf(state.range(0)));
}

// Level 1 (the first argument picks the binary).
void BM_WholeProcessLevel(benchmark::State& state) {
    TimeProcess(state, LevelScript(0), kLevelFrames);
}
BENCHMARK(BM_WholeProcessLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartUp(benchmark::State& state) {
    TimeProcess(state, "", 0);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Start-up to a level's first frame (the Game scene built, its ads and probe under way) and exit.
void BM_StartUpToALevel(benchmark::State& state) {
    TimeProcess(state, "scene Game\n", 0);
}
BENCHMARK(BM_StartUpToALevel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

std::int64_t CountObjects(engine::Engine& engine) {
    std::int64_t count = 0;
    engine.ForEachObject([&](engine::GameObject&) {
        ++count;
        return true;
    });
    return count;
}

// `patches` patches end to end, their items placed and shown, then steady frames, with the focus
// of a runner at the start as the game keeps it.
void BM_StressTrack(benchmark::State& state) {
    ErrorWatch errors;
    engine::Engine engine;
    GameManager::probablity = 6;
    const auto templates = scenes::game::TrackPatchTemplates();
    engine.CreateObject("Runner").AddComponent<scenes::game::RunFocus>();
    engine::GameObject& track = engine.CreateObject("Track");
    const auto patches = static_cast<int>(state.range(0));
    for (int p = 0; p < patches; ++p)
        engine.Instantiate(templates[static_cast<std::size_t>(p) % templates.size()],
                           {0, 0, scenes::game::kPatchLength * static_cast<float>(p)}, &track);
    for (int i = 0; i < 120; ++i) engine.Tick(kFrame);  // placement and appearances settle
    const std::int64_t objects = CountObjects(engine);
    for (auto _ : state) engine.Tick(kFrame);
    if (const std::string error = errors.First(); !error.empty())
        state.SkipWithError(("the track logged an error: " + error).c_str());
    state.counters["objects"] = static_cast<double>(objects);
    state.SetItemsProcessed(state.iterations() * objects);
}

BENCHMARK(BM_StressTrack)
    ->Arg(10)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
