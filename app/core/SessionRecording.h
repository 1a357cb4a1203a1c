#pragma once
// The recording every played session keeps of itself (platform/replay/SessionRecorder), wired to
// one AppSession: the state at launch, the store's writes, the web's answers and the scene loads
// with the state each began from. The window (or the page) feeds it its events and frame steps.
// Made after the session and before its launch.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/core/AppSession.h"
#include "engine/services/SessionSaver.h"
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

    // After the frame that asked, the session so far (its state then as the final one) goes to
    // `take`, with a file name for it made of the clock.
    using Taker = std::function<void(std::vector<std::uint8_t> file, const std::string& name)>;
    void SaveSoon(Taker take);
    // SAVE REPLAY on the desktop: a new file in `folder`, written off the frame loop; the log then
    // says where (or why not).
    void SaveToFolderSoon(const std::filesystem::path& folder);
    // The session so far, its state now as the final one.
    [[nodiscard]] std::vector<std::uint8_t> FileNow();

  private:
    [[nodiscard]] platform::replay::SessionStart Snapshot() const;

    AppSession& session_;
    platform::replay::SessionRecorder recorder_;
    platform::replay::RecordingWebRequests* web_ = nullptr;  // owned by the engine's device
    std::thread writer_;  // the last SAVE REPLAY's file being written
};

// The device's session saver of a played session: SAVE REPLAY writes to `folder`.
class FolderSessionSaver final : public engine::SessionSaver {
  public:
    FolderSessionSaver(SessionRecording& recording, std::filesystem::path folder)
        : recording_(recording), folder_(std::move(folder)) {}
    void SaveSession() override { recording_.SaveToFolderSoon(folder_); }

  private:
    SessionRecording& recording_;
    std::filesystem::path folder_;
};

// The state of the session as a replay starts from it: build, seed, clock, configuration,
// stored values and reminders; `playerAtWindow` as the window's ads met the player.
[[nodiscard]] platform::replay::SessionStart LaunchState(AppSession& session, std::uint64_t seed,
                                                         bool playerAtWindow);

// Writes `bytes` to `file` through a temporary file beside it, so a reader never sees half a file.
void WriteWholeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

}  // namespace app
