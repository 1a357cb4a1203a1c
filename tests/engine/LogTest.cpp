// The debug log: subscribers on the writing thread, main-thread subscribers handed the messages at
// the next frame, and how numbers and booleans are written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "tests/engine/EngineTestSupport.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LogTest = EngineFixture;

// Checks that a message reaches direct subscribers on the thread that writes it, and main-thread
// subscribers only once the fixture's engine ticks. The first test stores the id of the thread
// that ran each handler, which is what tells the two kinds apart. Subscriptions belong to Log and
// not to a test, so each test that adds one also removes it before the locals its handler captured
// go away. The last tests need no engine and check how floats and booleans turn into text.
struct Seen {
    LogType type;
    std::string text;
    std::thread::id thread;
    friend bool operator==(const Seen&, const Seen&) = default;
};

TEST_F(LogTest, MessagesFromOtherThreadsReachMainThreadSubscribersAtTheNextFrame) {
    std::vector<Seen> direct, main;
    // The direct handler runs on the worker and on this thread, so its vector is locked; the other
    // handler runs only on the ticking thread.
    std::mutex directMutex;
    const int directId = Log::Subscribe([&](const LogMessage& m) {
        std::lock_guard lock(directMutex);
        direct.push_back({m.type, m.text, std::this_thread::get_id()});
    });
    const int mainId = Log::SubscribeMainThread([&](const LogMessage& m) {
        main.push_back({m.type, m.text, std::this_thread::get_id()});
    });

    std::thread::id worker;
    std::thread t([&] {
        worker = std::this_thread::get_id();
        Log::Info("from worker");
        Log::Warning("worker warning");
    });
    // Joining first fixes the order, with the worker's two messages ahead of "from main", and lets
    // worker be read from here on.
    t.join();
    Log::Error("from main");

    EXPECT_THAT(main, IsEmpty()) << "handed over by the frame loop only";
    ASSERT_EQ(direct.size(), 3u);
    EXPECT_EQ(direct[0].thread, worker) << "direct subscribers run on the writing thread";

    Frames(1);
    const auto me = std::this_thread::get_id();
    EXPECT_THAT(main, ElementsAre(Seen{LogType::Log, "from worker", me},
                                  Seen{LogType::Warning, "worker warning", me},
                                  Seen{LogType::Error, "from main", me}));

    Log::Unsubscribe(mainId);
    Log::Unsubscribe(directId);
    Log::Info("after");
    Frames(1);
    EXPECT_EQ(main.size(), 3u);
    EXPECT_EQ(direct.size(), 3u);
}

TEST_F(LogTest, ManyWritersAtOnceLoseNothing) {
    std::atomic<int> count{0};
    const int id = Log::SubscribeMainThread([&](const LogMessage&) { ++count; });
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([] {
            for (int i = 0; i < 250; ++i) Log::Info("line " + std::to_string(i));
        });
    for (auto& w : writers) w.join();
    Frames(1);
    // Four writers with 250 lines each make 1000, and a single frame must hand over the whole
    // backlog.
    EXPECT_EQ(count.load(), 1000);
    Log::Unsubscribe(id);
}

TEST_F(LogTest, AHandlerMayLogAndUnsubscribeItself) {
    int id = 0;
    int calls = 0;
    id = Log::Subscribe([&](const LogMessage&) {
        ++calls;
        // Must come before the nested message, or the handler would call itself without end. Both
        // calls go back into Log during a delivery, so Log must not hold a lock there that they
        // need.
        Log::Unsubscribe(id);
        Log::Info("logged from a handler");
    });
    Log::Info("first");
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log.Texts(LogType::Log), ElementsAre("first", "logged from a handler"));
}

struct FloatCase {
    float value;
    const char* text;
};

class FloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatTextTest, IsTheShortestTextThatReadsBack) {
    EXPECT_EQ(FloatText(GetParam().value), GetParam().text);
    // The text must give back the very same float: 1/60 needs 0.016666668, since the shorter
    // 0.01666667 reads as another value.
    EXPECT_EQ(std::stof(GetParam().text), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatTextTest,
                         ::testing::Values(FloatCase{0.5f, "0.5"}, FloatCase{25.5f, "25.5"},
                                           FloatCase{1.0f / 60, "0.016666668"},
                                           FloatCase{1.0f / 12, "0.083333336"},
                                           FloatCase{0.1f, "0.1"}, FloatCase{3.0f, "3"},
                                           FloatCase{-2.25f, "-2.25"}, FloatCase{0.0f, "0"}));

TEST(BoolTextTest, IsTrueOrFalse) {
    EXPECT_STREQ(BoolText(true), "True");
    EXPECT_STREQ(BoolText(false), "False");
}

}  // namespace
}  // namespace engine::test
