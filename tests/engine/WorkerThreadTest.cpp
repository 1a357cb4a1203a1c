// Documents read on the worker thread: the record comes back on the frame loop, many readings in
// flight finish in order, and a worker destroyed with jobs waiting drops them without posting
// anything after it is gone; what is handed over to be let go of goes on the worker's thread.
// Run under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/JsonReading.h"
#include "platform/headless/WorkerThread.h"

namespace {

struct Doc {
    std::int32_t frequency = 0;
};

}  // namespace

template <>
struct engine::JsonFields<Doc> {
    static constexpr auto fields = std::make_tuple(engine::Field("frequency", &Doc::frequency));
};

namespace {

TEST(WorkerThread, ReadingsCompleteOnTheFrameLoopInOrder) {
    engine::Engine engine;
    platform::WorkerThread worker(engine);
    std::vector<std::shared_ptr<engine::JsonReading<Doc>>> readings;
    for (int i = 0; i < 50; ++i)
        readings.push_back(engine::ReadJsonLater<Doc>(
            worker, i % 10 == 9 ? "{broken" : "{\"frequency\": " + std::to_string(i) + "}"));
    // Nothing completes outside a frame, however quick the worker.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(readings.back()->IsDone());
    for (int frame = 0; frame < 2000 && !readings.back()->IsDone(); ++frame) {
        engine.Tick(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    for (int i = 0; i < 50; ++i) {
        ASSERT_TRUE(readings[i]->IsDone()) << i;
        const auto& result = readings[i]->Result();
        EXPECT_EQ(result.value.has_value(), i % 10 != 9) << i;
        if (result.value) {
            EXPECT_EQ(result.value->frequency, i);
        }
    }
}

// A reading lands on the frame after it was handed over however slow the thread is, so a session
// replays frame for frame; work the game never reads (the sound device opening) lands when done,
// and no frame waits for it.
TEST(WorkerThread, EachDeliveryLandsOnItsFrame) {
    using Delivery = platform::WorkerThread::Delivery;
    for (const Delivery delivery : {Delivery::OnNextFrame, Delivery::WhenDone}) {
        engine::Engine engine;
        platform::WorkerThread worker(engine, delivery);
        std::atomic<bool> release{false};
        bool finished = false;
        worker.Run(
            [&] {
                if (delivery == Delivery::WhenDone)
                    while (!release) std::this_thread::yield();
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
            },
            [&] { finished = true; });
        engine.Tick(1.0 / 60);
        if (delivery == Delivery::OnNextFrame) {
            EXPECT_TRUE(finished) << "the reading is waited for on the next frame";
            continue;
        }
        EXPECT_FALSE(finished) << "nobody waits for work the game does not read";
        release = true;
        for (int frame = 0; frame < 2000 && !finished; ++frame) {
            engine.Tick(1.0 / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(finished);
        EXPECT_EQ(worker.Pending(), 0);
    }
}

// A finished download let go of between jobs, on the worker's thread, while a long reading runs
// meanwhile in its turn.
TEST(WorkerThread, ReleasesGoOnTheWorkersThread) {
    struct Marker {
        explicit Marker(std::atomic<std::thread::id>& where) : where_(where) {}
        ~Marker() { where_ = std::this_thread::get_id(); }
        std::atomic<std::thread::id>& where_;
    };
    engine::Engine engine;
    platform::WorkerThread worker(engine);
    std::vector<std::atomic<std::thread::id>> where(3);
    for (auto& w : where) engine::ReleaseOffFrame(worker, std::make_shared<const Marker>(w));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (where.back() == std::thread::id() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const auto& w : where) {
        EXPECT_NE(w.load(), std::thread::id()) << "never let go of";
        EXPECT_NE(w.load(), std::this_thread::get_id()) << "let go of on the frame loop";
    }
    EXPECT_EQ(worker.Pending(), 0);
}

TEST(WorkerThread, ADestroyedWorkerDropsWhatWaitsAndPostsNothingAfter) {
    engine::Engine engine;
    std::vector<std::shared_ptr<engine::JsonReading<Doc>>> readings;
    {
        platform::WorkerThread worker(engine);
        const std::string big = "{\"frequency\": 1, \"pad\": \"" + std::string(60'000, 'x') + "\"}";
        for (int i = 0; i < 200; ++i) readings.push_back(engine::ReadJsonLater<Doc>(worker, big));
    }
    engine.Tick(1.0 / 60);
    engine.Tick(1.0 / 60);
    int done = 0;
    for (const auto& r : readings) done += r->IsDone() ? 1 : 0;
    EXPECT_LT(done, 200);
}

}  // namespace
