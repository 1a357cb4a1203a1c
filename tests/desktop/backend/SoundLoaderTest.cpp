// The sound loader's thread against the game thread: what it hands over, in which order, and
// that the game can end while the device is still opening.
#include "platform/sdl/SoundLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

using platform::sdl::SoundLoader;

SoundLoader::Bytes BytesOf(const std::string& name) {
    return {name.begin(), name.end()};
}

// Drains the loader as a game's frames would, until `count` clips came or the loader gave up.
std::vector<SoundLoader::Made> TakeAll(SoundLoader& loader, std::size_t count) {
    std::vector<SoundLoader::Made> all;
    for (int frame = 0; frame < 5000 && all.size() < count; ++frame) {
        for (SoundLoader::Made& made : loader.TakeMade()) all.push_back(std::move(made));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return all;
}

TEST(SoundLoader, ClipsAskedWhileTheDeviceOpensAreMadeAfterItInTheOrderAsked) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> openFinished = false;
    std::atomic<bool> madeBeforeOpen = false;
    SoundLoader loader(
        [&] {
            released.wait();
            openFinished = true;
            return true;
        },
        [&](const std::string& name) {
            if (!openFinished) madeBeforeOpen = true;
            return BytesOf(name);
        });
    EXPECT_FALSE(loader.DeviceOpened().has_value());  // the game thread does not wait
    loader.Ask("music");
    loader.Ask("click");
    EXPECT_TRUE(loader.TakeMade().empty());
    release.set_value();
    const auto made = TakeAll(loader, 2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].name, "music");
    EXPECT_EQ(made[0].wav, BytesOf("music"));
    EXPECT_EQ(made[1].name, "click");
    EXPECT_EQ(loader.DeviceOpened(), std::optional<bool>(true));
    EXPECT_FALSE(madeBeforeOpen);
}

TEST(SoundLoader, ADeviceThatDoesNotOpenMakesNoClips) {
    std::atomic<int> made = 0;
    SoundLoader loader([] { return false; },
                       [&](const std::string& name) {
                           ++made;
                           return BytesOf(name);
                       });
    loader.Ask("music");
    for (int frame = 0; frame < 5000 && !loader.DeviceOpened(); ++frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(loader.DeviceOpened(), std::optional<bool>(false));
    EXPECT_TRUE(loader.TakeMade().empty());
    EXPECT_EQ(made, 0);
}

TEST(SoundLoader, EndingDuringTheOpeningLetsItFinishSoTheDeviceCanBeClosed) {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> opened = false;
    auto loader = std::make_unique<SoundLoader>(
        [&] {
            released.wait();
            opened = true;
            return true;
        },
        [](const std::string& name) { return BytesOf(name); });
    for (const char* name : {"a", "b", "c"}) loader->Ask(name);
    // The game ends on its own thread; the opening finishes only afterwards.
    std::thread ending([&] { loader.reset(); });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    release.set_value();
    ending.join();
    EXPECT_TRUE(opened);  // the ending returned only after the opening, with clips still asked
}

}  // namespace
