// The session recording's cost in a played frame: the window's events of one frame (one round of
// events with the pointer moving, as while a finger steers), its step, and, one frame in sixty, a
// store write. What the recorder adds to a frame, and the bytes it keeps per minute of such play.
// A frame must allocate nothing; the bench fails if the recording it made does not read back.
#include <benchmark/benchmark.h>

#include <chrono>

#include "CountedAllocations.h"
#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ReplayFrames.h"
#include "platform/replay/SessionRecorder.h"

namespace {

using platform::replay::SessionRecorder;

constexpr int kFramesPerRecording = 60 * 60 * 30;  // the bound: 30 minutes at 60 frames a second

engine::Screen Phone() {
    engine::Screen s;
    s.width = 1080;
    s.height = 1920;
    s.safeArea = {0, 0, 1080, 1920};
    return s;
}

void PlayedFrame(SessionRecorder& recorder, const engine::Screen& screen, int i) {
    recorder.BeginPump(screen);
    engine::InputEvent move = engine::PointerEvent{engine::PointerPhase::Move,
                                                   {400.0f + static_cast<float>(i % 300), 600}};
    recorder.Input(move);
    recorder.EndPump();
    benchmark::DoNotOptimize(recorder.Tick(1.0 / 60 + (i % 7) * 1e-5));
    if (i % 60 == 0) recorder.StoreWritten("coins int 1250");
}

void BM_RecordPlayedFrame(benchmark::State& state) {
    const engine::Screen screen = Phone();
    auto recorder = std::make_unique<SessionRecorder>(platform::replay::SessionStart{},
                                                      platform::replay::Bound{});
    int frame = 0;
    std::int64_t allocations = 0, frames = 0;
    for (auto _ : state) {
        if (frame == kFramesPerRecording) {
            state.PauseTiming();
            recorder = std::make_unique<SessionRecorder>(platform::replay::SessionStart{},
                                                         platform::replay::Bound{});
            frame = 0;
            state.ResumeTiming();
        }
        const std::int64_t before = bench::AllocationsSoFar();
        PlayedFrame(*recorder, screen, frame++);
        allocations += bench::AllocationsSoFar() - before;
        ++frames;
    }
    state.counters["allocations/frame"] =
        static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_RecordPlayedFrame);

// Thirty minutes of steered play: the bytes kept per minute, and the recording reads back whole.
void BM_RecordingSize(benchmark::State& state) {
    const engine::Screen screen = Phone();
    for (auto _ : state) {
        SessionRecorder recorder(platform::replay::SessionStart{}, platform::replay::Bound{});
        for (int i = 0; i < kFramesPerRecording; ++i) PlayedFrame(recorder, screen, i);
        const auto file = platform::replay::DecodeFile(recorder.File(""));
        platform::replay::FrameStream stream(file.frames, file.start);
        std::int64_t read = 0;
        for (platform::replay::RecordedFrame f; stream.Next(f);) ++read;
        if (read != kFramesPerRecording) {
            state.SkipWithError("the recording does not read back whole");
            return;
        }
        state.counters["KB/minute"] = static_cast<double>(recorder.Bytes()) / 1024.0 / 30.0;
    }
}
BENCHMARK(BM_RecordingSize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
