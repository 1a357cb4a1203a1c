/*
 * Plays a recorded session again through a new AppSession and stops at the first point where the
 * game does something else than was recorded. ReadReplayFile decodes and checks the file, the
 * constructor restores the starting state, and Launch must run before the first PlayFrame because
 * it switches the checking on. Each PlayFrame feeds in one recorded frame and compares the scenes
 * loaded and the preferences written. CheckFinalState then compares the end state, and Summary
 * reports the result from divergence_, which the checks fill.
 */
#include "app/core/ReplayPlayer.h"

#include <fmt/format.h>

#include <fstream>
#include <map>

#include "app/core/DumpState.h"
#include "engine/Random.h"
#include "engine/WatchedPreferenceStore.h"
#include "platform/notifications/ScheduleFile.h"
#include "platform/replay/ReplayError.h"
#include "platform/simads/PlayerAtWindow.h"

namespace app {
namespace {

using platform::replay::ReplayError;
using platform::replay::ReplayFile;
using platform::replay::SessionStart;

// Reminders are read from the data folder when the session opens: they are put there first.
void WriteReminders(const std::filesystem::path& dir, const SessionStart& start) {
    if (start.reminders.empty()) return;
    platform::notifications::ScheduleFile file(dir, [](bool, const std::string&) {});
    for (const auto& r : start.reminders)
        file.Put(r.id, {r.channel, r.title, r.text, r.badge, r.fireAt, r.data, r.shown});
}

// Takes only quiet from the command line. Seed and notification come from the recording, so a
// --seed given with the replay does not reach this session.
Options SessionOptions(const Options& given, const SessionStart& start,
                       const std::filesystem::path& dir) {
    Options o;
    o.quiet = given.quiet;
    o.dataDir = dir;
    o.seed = start.seed;
    o.openNotification = start.openNotification;
    return o;
}

AppConfig ConfigOf(const SessionStart& start) {
    std::map<std::string, std::string, std::less<>> values(start.config.begin(),
                                                           start.config.end());
    return ConfigOfValues(std::move(values));
}

// The first difference of two lists, said as what the game did against what was recorded.
std::optional<std::string> FirstDifference(const std::vector<std::string>& game,
                                           const std::vector<std::string>& recorded,
                                           std::string_view what) {
    // Runs to the longer length so that an extra entry on either side counts: writes a, b against
    // a recorded a differ at index 1.
    for (std::size_t i = 0; i < std::max(game.size(), recorded.size()); ++i) {
        if (i < game.size() && i < recorded.size() && game[i] == recorded[i]) continue;
        if (i >= recorded.size())
            return fmt::format("{} {}, which the recording does not have", what, game[i]);
        if (i >= game.size())
            return fmt::format("the recording {} {}, which the game did not", what, recorded[i]);
        return fmt::format("{} {} where the recording {} {}", what, game[i], what, recorded[i]);
    }
    return std::nullopt;
}

// The sections CheckFinalState compares when a recording starts at a scene load; one not named
// here is not compared for such a recording.
constexpr const char* kSceneSections[] = {"scene", "store", "game", "texts", "clock", "consent"};

std::string Shortened(std::string text) {
    constexpr std::size_t kLongest = 400;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + "…";
    return text;
}

}  // namespace

ReplayFile ReadReplayFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw ReplayError("it cannot be read (" + error.message() + ")");
    // The size is checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > platform::replay::kLargestFile)
        throw ReplayError("it is larger than any recording can be (" + std::to_string(size) +
                          " bytes)");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
        throw ReplayError("it cannot be read");
    ReplayFile file = platform::replay::DecodeFile(bytes);
    // Every frame is checked before the first one plays.
    platform::replay::FrameStream check(file.frames, file.start);
    platform::replay::RecordedFrame frame;
    while (check.Next(frame)) {
    }
    return file;
}

// stream_ is built from the member file_, as the parameter has been moved from, so file_ has to be
// declared first in the class. The hooks set below capture this, so the player must stay at one
// address while the engine can call them.
ReplayPlayer::ReplayPlayer(ReplayFile file, const Options& options, std::ostream& out)
    : file_(std::move(file)), stream_(file_.frames, file_.start) {
    WriteReminders(dataDir_.Path(), file_.start);
    session_ = std::make_unique<AppSession>(SessionOptions(options, file_.start, dataDir_.Path()),
                                            out, ConfigOf(file_.start));
    engine::Engine& engine = session_->Engine();
    engine::PreferenceStore& store = engine.Prefs();
    // The store is filled before the watch is put over it, so restoring the recorded values does
    // not look like writes by the game.
    store.DeleteAll();
    for (const auto& [key, value] : file_.start.store) engine::PutValue(store, key, value);
    engine.SetPrefs(std::make_unique<engine::WatchedPreferenceStore>(
        engine.ReleasePrefs(),
        [this](std::string_view key, const std::optional<engine::PrefValue>& value) {
            if (checking_) writes_.push_back(engine::DescribeWrite(key, value));
        }));
    // The engine owns the object; web_ is a plain pointer kept for calling Answer, valid while
    // engine.device.web holds this object.
    auto web = std::make_unique<platform::replay::PlaybackWebRequests>();
    web_ = web.get();
    engine.device.web = std::move(web);
    session_->Context().platform.Clock().SetReading(file_.start.clock);
    // The old step is moved into the lambda before the assignment replaces it, and still runs
    // first in each step.
    engine.platformStep = [previous = std::move(engine.platformStep), this] {
        if (previous) previous();
        DeliverInsideFrame();
    };
    engine.beforeSceneSwitch = [this](const std::string& name) {
        if (checking_) scenes_.push_back(name);
    };
}

// Reads through a stream of its own, so stream_ stays at its place. The first screen in the first
// frame's pumps wins; without one the starting screen is used.
engine::Screen ReplayPlayer::FirstScreen() const {
    platform::replay::FrameStream stream(file_.frames, file_.start);
    platform::replay::RecordedFrame first;
    if (stream.Next(first))
        for (const auto& pump : first.pumps)
            if (pump.screen) return *pump.screen;
    return file_.start.screen;
}

void ReplayPlayer::Launch(const ScenarioScript& script) {
    session_->Launch(script);
    engine::Engine& engine = session_->Engine();
    const SessionStart& start = file_.start;
    if (!start.scene.empty()) {
        // A kept part: the app relaunched into the scene it begins in, with the state the load
        // began from.
        session_->Context().platform.Clock().SetReading(start.clock);
        // Clock and random state are set before the load, since the launch above may have changed
        // both and the scene may use them as it loads.
        engine::Random::SetState(start.randomState);
        engine.LoadSceneNow(start.scene);
        engine.screen = start.screen;
    }
    if (start.playerAtWindow) platform::simads::MeetPlayer(engine);
    // Checking starts last, so scene loads and writes made while launching are not collected.
    checking_ = true;
}

void ReplayPlayer::ApplyPump(const platform::replay::Pump& pump) {
    engine::Engine& engine = session_->Engine();
    if (pump.screen) engine.screen = *pump.screen;
    // Entries are applied in recorded order. One that is not an input event must be an
    // AdDismissal, or std::get throws.
    for (const platform::replay::PumpEntry& entry : pump.entries) {
        if (const auto* event = std::get_if<engine::InputEvent>(&entry))
            input_.Take(*event);
        else
            platform::simads::DismissAd(engine,
                                        std::get<platform::replay::AdDismissal>(entry).network);
    }
    input_.Deliver(engine);
    if (file_.start.playerAtWindow) platform::simads::ShieldGameInput(engine);
}

// Runs from platformStep during the tick, on the frame PlayFrame has just read. Both lists are
// emptied after use, so a second step in the same tick delivers nothing twice.
void ReplayPlayer::DeliverInsideFrame() {
    for (const std::string& data : frame_.opened) session_->OpenFromNotification(data);
    frame_.opened.clear();
    for (const platform::replay::WebAnswer& answer : frame_.answers)
        // A kept part relaunched: requests made before it began are not the game's now.
        if (!web_->Answer(answer) && file_.start.scene.empty())
            Diverged(
                SessionFrame() + 1,
                fmt::format("the recording answers a request for {} that the game has not made",
                            answer.url));
    frame_.answers.clear();
}

bool ReplayPlayer::PlayFrame(const std::function<void(double)>& tick) {
    if (divergence_ || !stream_.Next(frame_)) return false;
    for (const platform::replay::Pump& pump : frame_.pumps) ApplyPump(pump);
    // Emptied after the pumps and right before the tick, so the comparison below covers what
    // happens during the tick.
    writes_.clear();
    scenes_.clear();
    const double step = static_cast<double>(frame_.stepMicros) / 1e6;
    tick(step);
    ++played_;
    seconds_ += step;
    lastStep_ = step;
    // Scenes are compared before writes, and Diverged keeps the first message, so a wrong scene is
    // reported rather than the writes that differ because of it.
    if (auto d = FirstDifference(scenes_, frame_.scenes, "loaded scene"))
        Diverged(SessionFrame(), *d);
    if (auto d = FirstDifference(writes_, frame_.writes, "wrote")) Diverged(SessionFrame(), *d);
    return !divergence_;
}

bool ReplayPlayer::CheckFinalState() {
    if (divergence_) return false;
    if (file_.finalState.empty()) return true;
    nlohmann::json game = DumpState(session_->Context());
    // With exceptions off, text that is not JSON gives a discarded value, which is no object and
    // does not equal the game's state, so the check fails with the plain word "state" as the
    // place.
    auto recorded = nlohmann::json::parse(file_.finalState, nullptr, false);
    if (!file_.start.scene.empty() && recorded.is_object()) {
        // A kept part relaunched the app: what lives across scenes (the ad coordinator and its
        // networks, the sound manager, the reminders the launch schedules anew) and the counts
        // since the launch started afresh. What the scenes show and the store hold must match.
        const auto keep = [](nlohmann::json& state) {
            nlohmann::json kept = nlohmann::json::object();
            for (const char* section : kSceneSections)
                if (state.contains(section)) kept[section] = state[section];
            state = std::move(kept);
        };
        keep(game);
        keep(recorded);
    }
    if (game == recorded) return true;
    // Names the first differing section in key order; when the only difference is a section the
    // game lacks, this general word stays.
    std::string where = "state";
    if (recorded.is_object())
        for (const auto& [key, value] : game.items())
            if (!recorded.contains(key) || recorded[key] != value) {
                where = fmt::format(
                    "\"{}\": the game has {}, the recording {}", key, Shortened(DumpText(value)),
                    Shortened(recorded.contains(key) ? DumpText(recorded[key]) : "nothing"));
                break;
            }
    divergence_ = fmt::format("at the end, after frame {}: the final state differs in {}",
                              SessionFrame(), where);
    return false;
}

void ReplayPlayer::Diverged(std::uint64_t frame, const std::string& what) {
    if (!divergence_) divergence_ = fmt::format("at frame {}: {}", frame, what);
}

// Reports success whenever divergence_ is empty, so CheckFinalState has to run first if the final
// state is to count.
std::string ReplayPlayer::Summary() const {
    const SessionStart& s = file_.start;
    const std::string from = s.scene.empty()
                                 ? std::string("from the launch")
                                 : fmt::format("from the load of {} after frame {} of the session",
                                               s.scene, s.firstFrame);
    if (divergence_) return fmt::format("replay: diverged {}", *divergence_);
    return fmt::format(
        "replay: {} frames ({:.1f} s of play) {}, recorded by version {}: as recorded", played_,
        seconds_, from, s.build);
}

}  // namespace app
