// A whole level as the shipped binary plays it: level `n` with the careful autopilot for 70 s of
// game time (4 200 frames), run by the driver's own verbs in this process, then the same as a
// whole process of each shipped binary (`tressrun --headless` and `tressrun-headless`, with their
// peak RSS), and the start-up of each to its first frame. A
// level that logs an error, fails an expectation or does not win stops the bench with that text:
// timing a broken path would be worse than timing nothing.
//
// Also the heap allocations of a steady frame of that level, and a long track of the level's own
// patches, whose frame should cost the same however many patches there are.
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

// Allocations of the game thread per frame once the run is under way, through operator new and
// malloc alike (CountedAllocations.cpp): with the bot steering (the
// whole frame), then with the bot's hand off (the engine and the game alone); the bot's own share
// is the difference. Before them, the time of a steady steered frame. Each window must end with
// the run still going, or its frames were not steady run frames.
void BM_SteadyFrameAllocations(benchmark::State& state) {
    constexpr int kWarmUpSeconds = 5;
    constexpr int kSteeredFrames = 1200;
    constexpr int kHandOffFrames = 60;
    constexpr int kTimedFrames = 300;
    const auto level = std::to_string(state.range(0));
    const app::ScenarioScript warmUp = app::ScenarioScript::Parse(
        "pref set SelectedLevel int " + level + "\nscene Game\nautopilot rich\nseconds " +
        std::to_string(kWarmUpSeconds) + "\nexpect game isGameOver False\n");
    const app::ScenarioScript handOff = app::ScenarioScript::Parse("autopilot off\n");
    const app::ScenarioScript stillRunning =
        app::ScenarioScript::Parse("expect game isGameOver False\n");
    double steered = 0, alone = 0, steeredAllocating = 0, aloneAllocating = 0, steadyFrame = 0;
    // The count must see the C allocator as well as new, or a frame's mallocs would go unseen.
    const std::int64_t countedBefore = bench::AllocationsSoFar();
    std::free(strdup("counted"));
    if (bench::AllocationsSoFar() == countedBefore) {
        state.SkipWithError("malloc is not counted");
        return;
    }
    for (auto _ : state) {
        ErrorWatch errors;
        std::ostringstream out;
        app::Options options;
        options.headless = true;
        options.quiet = true;
        app::AppSession session(options, out);
        session.Launch(app::ScenarioScript::Parse(""));
        app::ScenarioContext& context = session.Context();
        warmUp.Run(context);
        // Per frame, and how many of the frames allocated at all.
        const auto countFrames = [&](int frames, double& perFrame, double& allocating) {
            std::int64_t made = 0, framesAllocating = 0;
            for (int i = 0; i < frames; ++i) {
                const std::int64_t before = bench::AllocationsSoFar();
                context.AdvanceFrame();
                const std::int64_t now = bench::AllocationsSoFar() - before;
                made += now;
                framesAllocating += now > 0 ? 1 : 0;
            }
            stillRunning.Run(context);
            perFrame = static_cast<double>(made) / frames;
            allocating = static_cast<double>(framesAllocating) / frames;
        };
        // The steered window's frames alone, timed without the counting around each.
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kTimedFrames; ++i) context.AdvanceFrame();
        steadyFrame =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
            kTimedFrames;
        countFrames(kSteeredFrames, steered, steeredAllocating);
        handOff.Run(context);
        context.AdvanceFrame();  // the bot lets go on this one
        countFrames(kHandOffFrames, alone, aloneAllocating);
        if (const std::string error = errors.First(); !error.empty()) {
            state.SkipWithError(("the level logged an error: " + error).c_str());
            break;
        }
        if (context.Failures() > 0) {
            state.SkipWithError(("the run did not stay steady: " + out.str()).c_str());
            break;
        }
    }
    state.counters["steady_frame_us"] = steadyFrame * 1e6;
    state.counters["allocs_per_frame"] = steered;
    state.counters["engine_game_allocs_per_frame"] = alone;
    state.counters["autopilot_allocs_per_frame"] = steered - alone;
    state.counters["frames_allocating"] = steeredAllocating;
    state.counters["engine_game_frames_allocating"] = aloneAllocating;
}

BENCHMARK(BM_SteadyFrameAllocations)
    ->Arg(0)
    ->Arg(9)
    ->Arg(16)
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
