/*
 * Runs device opening and clip making on one worker thread, with a single mutex guarding the
 * queue, the results and the flags. Ask feeds the queue, Run takes names from its front, and
 * TakeMade empties the results.
 */
#include "platform/sdl/SoundLoader.h"

#include <utility>

namespace platform::sdl {

SoundLoader::SoundLoader(std::function<bool()> openDevice,
                         std::function<Bytes(const std::string&)> makeClip)
    : openDevice_(std::move(openDevice)),
      makeClip_(std::move(makeClip)),
      thread_([this] { Run(); }) {}

SoundLoader::~SoundLoader() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

std::optional<bool> SoundLoader::DeviceOpened() const {
    std::lock_guard lock(mutex_);
    return opened_;
}

void SoundLoader::Ask(std::string name) {
    {
        std::lock_guard lock(mutex_);
        asked_.push_back(std::move(name));
    }
    wake_.notify_one();
}

std::vector<SoundLoader::Made> SoundLoader::TakeMade() {
    std::vector<Made> taken;
    std::lock_guard lock(mutex_);
    taken.swap(made_);
    return taken;
}

void SoundLoader::Run() {
    const bool opened = openDevice_();
    {
        std::lock_guard lock(mutex_);
        opened_ = opened;
    }
    // Without a device the thread ends here, and names asked for later stay queued.
    if (!opened) return;
    for (;;) {
        std::string name;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !asked_.empty(); });
            // Tested before the queue, so names still waiting are dropped on shutdown.
            if (stopping_) return;
            name = std::move(asked_.front());
            asked_.pop_front();
        }
        Bytes wav = makeClip_(name);  // the long part, with the lock free
        std::lock_guard lock(mutex_);
        made_.push_back({std::move(name), std::move(wav)});
    }
}

}  // namespace platform::sdl
