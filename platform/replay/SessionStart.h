#pragma once
// What a replay starts from: the build that recorded it, the configuration, the generator, the
// clock, the stored values and the pending reminders as they stood, and, for a recording that
// outgrew its bound, the scene its kept part begins in. A launch has no scene: the app starts as
// on a device.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Input.h"
#include "engine/PreferenceStore.h"

namespace platform::replay {

// A scheduled notification as the schedule keeps it.
struct StoredReminder {
    std::int32_t id = 0;
    std::string channel, title, text;
    std::int32_t badge = 0;
    std::int64_t fireAt = 0;  // local civil seconds since 1970-01-01
    std::string data;
    bool shown = false;
};

struct SessionStart {
    std::string build;  // the game's version string
    std::uint64_t seed = 1;
    std::uint64_t randomState = 0;  // the generator's state where a kept part begins
    double clock = 0;  // the device clock: local civil seconds since 1970-01-01, with fractions
    // The simulated ad networks met a player at a window: they fill after a moment and wait for
    // the player to close an interstitial.
    bool playerAtWindow = false;
    std::optional<std::string> openNotification;  // the launch was opened from a reminder
    std::vector<std::pair<std::string, std::string>> config;
    std::vector<engine::PreferenceStore::Entry> store;
    std::vector<StoredReminder> reminders;
    std::string scene;             // empty for a launch
    std::uint64_t firstFrame = 0;  // the session's frame the kept part begins after
    engine::Screen screen;         // the screen as the kept part begins
    std::int64_t stepBefore = 0;   // microseconds: the frame steps' deltas continue from it
};

}  // namespace platform::replay
