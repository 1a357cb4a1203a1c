#pragma once
// The device's local date and time: Gregorian, no time-zone or daylight-saving adjustment. It may
// jump, forwards or backwards, whenever the player changes the device clock.
#include <atomic>
#include <cstdint>
#include <optional>

namespace engine {

struct LocalDateTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class LocalClock {
  public:
    LocalClock() : id_(NextId()) {}
    virtual ~LocalClock() = default;
    LocalClock(const LocalClock&) = delete;
    LocalClock& operator=(const LocalClock&) = delete;

    // Different for every clock made in this process: which launch a reading belongs to.
    [[nodiscard]] std::uint64_t Id() const { return id_; }
    [[nodiscard]] virtual LocalDateTime Now() const = 0;
    // Seconds since the launch on a clock the player cannot move, where the platform has one: what
    // tells time passing from a clock being moved while the game runs.
    [[nodiscard]] virtual std::optional<double> Elapsed() const { return std::nullopt; }

  private:
    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    std::uint64_t id_;
};

}  // namespace engine
