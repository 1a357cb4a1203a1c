#pragma once
// The recording every played session keeps of itself (platform/replay/SessionRecorder), wired to
// one AppSession: the state at launch, the store's writes, the web's answers and the scene loads
// with the state each began from. The window (or the page) feeds it its events and frame steps.
// Made after the session and before its launch.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/core/AppSession.h"
#include "platform/replay/SessionRecorder.h"

namespace platform::replay {
class RecordingWebRequests;
}

namespace app {

class SessionRecording {
  public:
    SessionRecording(AppSession& session, const Options& options, bool playerAtWindow);
    ~SessionRecording();
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    [[nodiscard]] platform::replay::SessionRecorder& Recorder() { return recorder_; }

    // The app was opened from a reminder while it ran.
    void NotificationOpened(const std::string& data) { recorder_.NotificationOpened(data); }

    // Writes the session with its present state as the final one; throws std::runtime_error.
    void Save(const std::filesystem::path& file);
    // Recording ends: what the app does while it shuts down is not part of the session.
    void Stop() { recorder_.Stop(); }

    // On a crash signal the frames recorded so far go to `file` (a plain write, nothing allocated).
    void SaveOnCrash(const std::filesystem::path& file);

  private:
    [[nodiscard]] platform::replay::SessionStart Snapshot() const;

    AppSession& session_;
    platform::replay::SessionRecorder recorder_;
    platform::replay::RecordingWebRequests* web_ = nullptr;  // owned by the engine's device
};

// The state of the session as a replay starts from it: build, seed, clock, configuration,
// stored values and reminders; `playerAtWindow` as the window's ads met the player.
[[nodiscard]] platform::replay::SessionStart LaunchState(AppSession& session, std::uint64_t seed,
                                                         bool playerAtWindow);

// Writes `bytes` to `file` through a temporary file beside it, so a reader never sees half a file.
void WriteWholeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace app
