#pragma once
// Plays a recorded session again in an AppSession made for it: the session starts as the
// recording did (seed, configuration, clock, stored values, reminders, and for a kept part the
// scene it begins in), then each frame gets the recorded window events, routed through the same
// input mapping, the recorded step and, inside the frame, the recorded answers. After each frame
// the store writes and scene loads are compared with the recorded ones; at the end, the final
// state. The first difference stops the replay and says at which frame and what differed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/core/AppSession.h"
#include "app/core/CommandLine.h"
#include "app/core/ScenarioScript.h"
#include "platform/gles/InputMapper.h"
#include "platform/headless/TempDirectory.h"
#include "platform/replay/PlaybackWebRequests.h"
#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ReplayFrames.h"

namespace app {

// The file at `path`, checked whole; throws platform::replay::ReplayError with the reason.
[[nodiscard]] platform::replay::ReplayFile ReadReplayFile(const std::filesystem::path& path);

class ReplayPlayer {
  public:
    // `options` as given on the command line (quiet, the script); the rest comes from the file.
    ReplayPlayer(platform::replay::ReplayFile file, const Options& options, std::ostream& out);
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    [[nodiscard]] AppSession& Session() { return *session_; }

    // The launch as recorded, the script's before-launch lines first.
    void Launch(const ScenarioScript& script);
    // The next recorded frame, ticked by `tick` (the engine's Tick, or a window's frame). False at
    // the end of the recording or at a divergence.
    bool PlayFrame(const std::function<void(double step)>& tick);
    // The final state against the recorded one (when the recording has it).
    bool CheckFinalState();

    [[nodiscard]] const std::optional<std::string>& Divergence() const { return divergence_; }
    [[nodiscard]] std::uint64_t FramesPlayed() const { return played_; }
    [[nodiscard]] double SecondsPlayed() const { return seconds_; }
    [[nodiscard]] double LastStep() const { return lastStep_; }
    [[nodiscard]] const platform::replay::SessionStart& Start() const { return file_.start; }
    // The screen of the first frame (the kept part's start, or the first window's).
    [[nodiscard]] engine::Screen FirstScreen() const;
    // A line that says what was replayed, and whether it matched.
    [[nodiscard]] std::string Summary() const;

  private:
    void ApplyPump(const platform::replay::Pump& pump);
    void DeliverInsideFrame();
    void Diverged(std::uint64_t frame, const std::string& what);
    [[nodiscard]] std::uint64_t SessionFrame() const { return file_.start.firstFrame + played_; }

    platform::replay::ReplayFile file_;
    platform::TempDirectory dataDir_;  // never the player's: removed with the replay
    std::unique_ptr<AppSession> session_;
    platform::replay::FrameStream stream_;
    platform::replay::PlaybackWebRequests* web_ = nullptr;  // owned by the engine's device
    platform::gles::InputMapper input_;
    platform::replay::RecordedFrame frame_;
    std::vector<std::string> writes_;  // by the game in the frame being played
    std::vector<std::string> scenes_;
    bool checking_ = false;  // from the first recorded frame on
    std::uint64_t played_ = 0;
    double seconds_ = 0;
    double lastStep_ = 0;
    std::optional<std::string> divergence_;
};

}  // namespace app
