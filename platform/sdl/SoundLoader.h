#pragma once
// Opens the sound device and makes the clips' wave files on a thread of its own, so that neither
// the driver's probing (slow without a sound card) nor the synthesis lies on a frame's path. The
// game thread asks for clips by name; each finished job is posted to an inbox that the game thread
// drains at its frame without waiting. Destroying the loader drops the clips not yet begun and
// waits only for the job in hand (the device's opening always finishes, so it can be closed).
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::sdl {

class SoundLoader {
  public:
    using Bytes = std::vector<std::uint8_t>;
    struct Made {
        std::string name;
        Bytes wav;
    };

    // openDevice runs first on the loader's thread; makeClip then for each name asked for.
    SoundLoader(std::function<bool()> openDevice,
                std::function<Bytes(const std::string&)> makeClip);
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    // Unset while the device is being opened; then whether it opened.
    [[nodiscard]] std::optional<bool> DeviceOpened() const;
    // Queues a clip to be made; the caller asks for each name once.
    void Ask(std::string name);
    // The clips made since the last call, in the order asked.
    [[nodiscard]] std::vector<Made> TakeMade();

  private:
    void Run();

    std::function<bool()> openDevice_;
    std::function<Bytes(const std::string&)> makeClip_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<bool> opened_;
    std::deque<std::string> asked_;
    std::vector<Made> made_;
    bool stopping_ = false;
    std::thread thread_;  // last: starts once everything it reads is in place
};

}  // namespace platform::sdl
