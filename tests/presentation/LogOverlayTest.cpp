// The on-screen log: the last maxLines messages, one per line, fed from the main thread and from
// several writer threads at once. This file also builds alone under ThreadSanitizer (the tsan
// preset), where the hand-over from the writers to the label is checked for races.
#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/presentation/diagnostics/ShowDebugTextInUI.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogOverlayTest : public engine::test::EngineFixture {
  protected:
    LogOverlayTest() {
        GameObject& o = Object("DebugText");
        label = &o.AddComponent<engine::ui::Text>();
        overlay = &o.AddComponent<ShowDebugTextInUI>();
    }
    using GameObject = engine::GameObject;
    engine::ui::Text* label = nullptr;
    ShowDebugTextInUI* overlay = nullptr;
};

TEST_F(LogOverlayTest, ShowsTheLastThreeMessagesEachOnItsOwnLine) {
    for (int i = 1; i <= 5; ++i) engine::Log::Info("message " + std::to_string(i));
    engine::Log::Warning("");  // replaced at once below
    engine::Log::Error("message 6");
    EXPECT_EQ(label->text, "");  // handed over at the start of the next frame
    Frames(1);
    EXPECT_EQ(label->text, "message 5\n\nmessage 6\n");

    overlay->Object().SetActive(false);  // unsubscribed while hidden
    engine::Log::Info("unseen");
    overlay->Object().SetActive(true);
    Frames(1);
    EXPECT_THAT(Lines(label->text), ::testing::Not(::testing::Contains("unseen")));
}

// The lines are kept in a ring of maxLines: a limit changed between messages keeps the newest.
TEST_F(LogOverlayTest, AChangedLimitKeepsTheNewestLines) {
    for (int i = 1; i <= 4; ++i) engine::Log::Info("m" + std::to_string(i));
    Frames(1);
    EXPECT_EQ(label->text, "m2\nm3\nm4\n");
    overlay->maxLines = 2;
    engine::Log::Info("m5");
    Frames(1);
    EXPECT_EQ(label->text, "m4\nm5\n");
    overlay->maxLines = 4;
    engine::Log::Info("m6");
    engine::Log::Info("m7");
    engine::Log::Info("m8");
    Frames(1);
    EXPECT_EQ(label->text, "m5\nm6\nm7\nm8\n");
}

TEST_F(LogOverlayTest, MessagesFromSeveralThreadsReachTheLabelOnTheMainThread) {
    overlay->maxLines = 1000;
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t)
        writers.emplace_back([t] {
            for (int i = 0; i < kEach; ++i)
                engine::Log::Info("t" + std::to_string(t) + " " + std::to_string(i));
        });
    // Frames go on while the writers write: every hand-over happens inside a frame.
    for (int f = 0; f < 20; ++f) Frames(1);
    for (auto& w : writers) w.join();
    Frames(1);

    const std::vector<std::string> lines = Lines(overlay->CurrentText());
    EXPECT_EQ(label->text, overlay->CurrentText());
    std::set<std::string> seen(lines.begin(), lines.end());
    for (int t = 0; t < kThreads; ++t)
        for (int i = 0; i < kEach; ++i)
            EXPECT_TRUE(seen.count("t" + std::to_string(t) + " " + std::to_string(i)))
                << t << " " << i;
    // Each writer's messages stay in the order it wrote them.
    for (int t = 0; t < kThreads; ++t) {
        int last = -1;
        for (const std::string& line : lines) {
            if (line.rfind("t" + std::to_string(t) + " ", 0) != 0) continue;
            const int i = std::stoi(line.substr(line.find(' ') + 1));
            EXPECT_GT(i, last);
            last = i;
        }
    }
}

TEST_F(LogOverlayTest, AMessageHandedOverAfterTheOverlayIsGoneIsDropped) {
    engine::Log::Info("in flight");
    engine.Destroy(overlay->Object());
    Frames(2);  // neither the hand-over nor a later frame touches the destroyed label
    engine::Log::Info("after");
    Frames(1);
}

}  // namespace
