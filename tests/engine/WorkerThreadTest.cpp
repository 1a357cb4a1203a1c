// Documents read on the worker thread: the record comes back on the frame loop, many readings in
// flight finish in order, and a worker destroyed with jobs waiting drops them without posting
// anything after it is gone. Run under ThreadSanitizer too.
#include <gtest/gtest.h>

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
