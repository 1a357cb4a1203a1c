/*
 * Captures the state a session starts from, hooks the engine so that store writes, web answers and
 * scene switches reach one recorder, and turns the result into a file. The constructor takes the
 * launch state before it wraps the store and the web, so the hooks report only what follows that
 * state. A normal save adds a dump of the present state as the final one, while a crash writes
 * what the recorder already holds. The crash path reads one file-wide target, so it serves one
 * recording at a time.
 */
#include "app/core/SessionRecording.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include "app/core/DumpState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/WatchedPreferenceStore.h"
#include "platform/replay/RecordingWebRequests.h"

namespace app {
namespace {

using platform::replay::SessionStart;

platform::replay::Bound BoundOf(const Options& options) {
    platform::replay::Bound bound;
    // Five minutes become a bound of 300 seconds; without the option the bound keeps its defaults.
    if (options.recordMinutes) bound.seconds = *options.recordMinutes * 60;
    return bound;
}

// What the crash handler needs, set up before any signal can come.
struct CrashTarget {
    const platform::replay::SessionRecorder* recorder = nullptr;
    // A fixed buffer, so that the handler finds the path ready and needs no allocation.
    std::array<char, 4096> path{};
};
CrashTarget g_crash;

extern "C" void WriteRecordingAndDie(int signal) {
    if (const auto* recorder = g_crash.recorder) {
        g_crash.recorder = nullptr;  // once, even if writing crashes too
        const int fd = ::open(g_crash.path.data(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            static_cast<void>(recorder->WriteCompleteTo(fd));
            ::close(fd);
        }
    }
    // With the default action back, the raised signal ends the process as the crash would have, so
    // its parent still sees that signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

SessionStart LaunchState(AppSession& session, std::uint64_t seed, bool playerAtWindow) {
    engine::Engine& engine = session.Engine();
    SessionStart s;
    s.build = TR_VERSION;
    s.seed = seed;
    // The seed alone is not enough for a state taken at a scene switch, when numbers may already
    // have been drawn.
    s.randomState = engine::Random::State();
    s.clock = session.Context().platform.Clock().Reading();
    s.playerAtWindow = playerAtWindow;
    s.screen = engine.screen;
    // What the game reads, with whatever the platform set in place of the file's values.
    for (const auto& [key, value] : engine.device.config.All()) s.config.emplace_back(key, value);
    engine::PreferenceStore& store = engine.Prefs();
    for (const std::string& key : store.Keys())
        if (auto value = store.Get(key)) s.store.emplace_back(key, std::move(*value));
    for (const auto& [id, row] : session.Notifications().Rows())
        s.reminders.push_back(
            {id, row.channel, row.title, row.text, row.badge, row.fireAt, row.data, row.shown});
    return s;
}

SessionRecording::SessionRecording(AppSession& session, const Options& options, bool playerAtWindow)
    : session_(session),
      recorder_(
          [&] {
              // The opening notification belongs to the launch alone, so it is added here and not
              // in LaunchState, which Snapshot shares.
              SessionStart s = LaunchState(session, options.seed, playerAtWindow);
              s.openNotification = options.openNotification;
              return s;
          }(),
          BoundOf(options)) {
    engine::Engine& engine = session_.Engine();
    // The watching store takes over the engine's own store, and each write it reports goes to the
    // recorder as text.
    engine.SetPrefs(std::make_unique<engine::WatchedPreferenceStore>(
        engine.ReleasePrefs(),
        [this](std::string_view key, const std::optional<engine::PrefValue>& value) {
            recorder_.StoreWritten(engine::DescribeWrite(key, value));
        }));
    auto web = std::make_unique<platform::replay::RecordingWebRequests>(
        std::move(engine.device.web), recorder_);
    // The plain pointer is taken before the move, which leaves `web` empty; Deliver needs it on
    // later frames.
    web_ = web.get();
    engine.device.web = std::move(web);
    // The game gets its answers at the end of a frame's platform events, where a replay gives
    // them; none before the recording's first frame, as none comes before a replay's.
    engine.platformStep = [previous = std::move(engine.platformStep), this] {
        if (previous) previous();
        if (recorder_.InFrame()) web_->Deliver();
    };
    // Snapshot runs before the switch, so the recorded state is the one the new scene begins from.
    engine.beforeSceneSwitch = [this](const std::string& name) {
        recorder_.SceneLoad(name, Snapshot());
    };
}

SessionRecording::~SessionRecording() {
    // Destroying a thread that is still joinable would terminate the program, so a save in
    // progress is waited for.
    if (writer_.joinable()) writer_.join();
    // Another recording may have become the crash target since; only this one's own entry is
    // cleared.
    if (g_crash.recorder == &recorder_) g_crash.recorder = nullptr;
    session_.Engine().beforeSceneSwitch = nullptr;
}

SessionStart SessionRecording::Snapshot() const {
    // Seed and window flag are repeated from the start of the recording; the rest is read from the
    // session now.
    SessionStart s =
        LaunchState(session_, recorder_.Start().seed, recorder_.Start().playerAtWindow);
    return s;
}

void SessionRecording::Save(const std::filesystem::path& file) {
    WriteWholeFile(file, FileNow());
}

void SessionRecording::SaveOnCrash(const std::filesystem::path& file) {
    const std::string path = std::filesystem::absolute(file).string();
    // The buffer must also hold the ending null: 4095 characters fit, while 4096 leave crash
    // saving as it was.
    if (path.size() >= g_crash.path.size()) return;
    std::memcpy(g_crash.path.data(), path.c_str(), path.size() + 1);
    // Path and recorder are both in place before the handlers are installed, so a signal finds a
    // complete target.
    g_crash.recorder = &recorder_;
    // Termination and interrupts are the window's to handle: they close it, and the session is
    // then saved whole.
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, WriteRecordingAndDie);
}

void SessionRecording::SaveSoon(Taker take) {
    recorder_.AtNextFrame([this, take = std::move(take)] {
        const engine::LocalDateTime t = session_.Engine().device.Clock().Now();
        // Zero padding keeps the fields at fixed widths, so names sort by time: 9:07:02 ends in
        // 090702.
        const std::string name = fmt::format("replay-{:04}{:02}{:02}-{:02}{:02}{:02}.trr", t.year,
                                             t.month, t.day, t.hour, t.minute, t.second);
        take(FileNow(), name);
    });
}

std::vector<std::uint8_t> SessionRecording::FileNow() {
    return recorder_.File(DumpText(DumpState(session_.Context())));
}

void SessionRecording::SaveToFolderSoon(const std::filesystem::path& folder) {
    SaveSoon([this, folder](std::vector<std::uint8_t> bytes, const std::string& name) {
        // Assigning over a joinable thread would terminate the program, so a second save first
        // waits for the one before.
        if (writer_.joinable()) writer_.join();
        // The thread owns its bytes and path and does not touch the recording, which can go on
        // changing meanwhile.
        writer_ = std::thread([bytes = std::move(bytes), file = folder / name] {
            // An exception leaving a thread ends the program, so a failed write becomes a warning
            // in the log.
            try {
                std::filesystem::create_directories(file.parent_path());
                WriteWholeFile(file, bytes);
                engine::Log::Info("The replay is saved to " + file.string());
            } catch (const std::exception& e) {
                engine::Log::Warning(std::string("The replay could not be saved: ") + e.what());
            }
        });
    });
}

void WriteWholeFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::path temp = file;
    // The suffix goes after the whole name, as in a.trr.part, which keeps both files in one folder
    // for the rename.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing flushes the last bytes, so the check comes after it and also catches a failed
        // open or write.
        out.close();
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    std::error_code error;
    // The error code form does not throw, so the failure can be reported as the same exception
    // type as a failed write.
    std::filesystem::rename(temp, file, error);
    if (error) throw std::runtime_error("cannot write " + file.string() + ": " + error.message());
}

}  // namespace app
