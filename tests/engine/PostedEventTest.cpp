// Posted events: small closures kept inside, large or throwing-move ones boxed; either way the
// closure runs once per call, follows the event through moves, and is destroyed exactly once.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "engine/PostedEvent.h"

namespace engine {
namespace {

struct ThrowingMove {
    std::shared_ptr<int> count;
    ThrowingMove(std::shared_ptr<int> c) : count(std::move(c)) {}
    ThrowingMove(ThrowingMove&& other) noexcept(false) : count(std::move(other.count)) {}
    void operator()() const { ++*count; }
};

// Each closure shares `count`, so its lifetime shows in the use count.
template <class MakeEvent>
void ExpectRunsMovesAndDestroysOnce(MakeEvent make) {
    auto count = std::make_shared<int>(0);
    {
        PostedEvent first = make(count);
        EXPECT_EQ(count.use_count(), 2);
        first();
        PostedEvent second = std::move(first);
        EXPECT_FALSE(first);
        ASSERT_TRUE(second);
        second();
        std::vector<PostedEvent> queue;
        for (int i = 0; i < 20; ++i) queue.push_back(make(count));  // regrowth moves them
        queue.push_back(std::move(second));
        for (auto& event : queue) event();
        EXPECT_EQ(count.use_count(), 22);
        PostedEvent assigned = make(count);
        assigned = std::move(queue.back());  // drops its own closure first
        EXPECT_EQ(count.use_count(), 22);
    }
    EXPECT_EQ(*count, 23);
    EXPECT_EQ(count.use_count(), 1);
}

TEST(PostedEventTest, SmallClosureRunsMovesAndIsDestroyedOnce) {
    ExpectRunsMovesAndDestroysOnce(
        [](const std::shared_ptr<int>& c) { return PostedEvent([c] { ++*c; }); });
}

TEST(PostedEventTest, LargeClosureRunsMovesAndIsDestroyedOnce) {
    ExpectRunsMovesAndDestroysOnce([](const std::shared_ptr<int>& c) {
        std::array<char, 200> padding{};
        return PostedEvent([c, padding] { *c += 1 + padding[0]; });
    });
}

TEST(PostedEventTest, ClosureWhoseMoveMayThrowRunsMovesAndIsDestroyedOnce) {
    ExpectRunsMovesAndDestroysOnce(
        [](const std::shared_ptr<int>& c) { return PostedEvent(ThrowingMove(c)); });
}

TEST(PostedEventTest, MoveOnlyCaptureIsAccepted) {
    int seen = 0;
    PostedEvent event([p = std::make_unique<int>(7), &seen] { seen = *p; });
    PostedEvent moved = std::move(event);
    moved();
    EXPECT_EQ(seen, 7);
}

}  // namespace
}  // namespace engine
