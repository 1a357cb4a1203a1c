/*
 * Turns a running session into replay records appended to one byte stream, and cuts the stream's
 * front when it outgrows its bound. A frame's calls come in order: BeginPump, Input and
 * AdDismissed, EndPump, Tick, then what happens inside the frame; flags set along the way drop
 * records that come at the wrong time. Scene loads leave restart points, and Tick cuts at one of
 * them. File and WriteCompleteTo wrap the encoded start and the kept stream into a replay file.
 */
#include "platform/replay/SessionRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "platform/replay/ReplayEnvelope.h"
#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ReplayFrames.h"
#include "platform/replay/ScreenRecord.h"

namespace platform::replay {
namespace {

// With no scene load to restart at, the stream may outgrow its bound this many times over before
// recording stops: a player who stays on one screen for hours.
constexpr std::size_t kNoRestartSlack = 4;

// Replaces the position with the one a replay will decode, so both act on equal values. The screen
// must be the last one recorded, as the fractions are relative to its sides.
void PutPosition(ByteWriter& w, engine::Vec2& position, const engine::Screen& screen) {
    const std::uint16_t x = ToFraction(position.x, screen.width);
    const std::uint16_t y = ToFraction(position.y, screen.height);
    w.U16(x);
    w.U16(y);
    position = {FromFraction(x, screen.width), FromFraction(y, screen.height)};
}

}  // namespace

// The bound is tested only in Tick, so a frame's records may pass it first; the 64 KB above it are
// room for them.
SessionRecorder::SessionRecorder(SessionStart launch, Bound bound)
    : start_(std::move(launch)), startBytes_(EncodeStart(start_)), bound_(bound) {
    // Reserved, not touched: pages the session never reaches cost nothing.
    stream_.reserve(bound_.bytes + 64 * 1024);
}

void SessionRecorder::Tag(std::uint8_t tag) {
    stream_.push_back(tag);
}

// BeginPump and Tick both call this, and only the first call after a frame has an effect. That
// frame's restart point gets its offset here, before the new record is appended, so a cut there
// begins exactly on a frame.
void SessionRecorder::NextFrameBegins() {
    if (!inFrame_) return;
    inFrame_ = false;
    complete_ = stream_.size();
    for (RestartPoint& point : restarts_)
        if (!point.placed) {
            point.offset = stream_.size();
            point.placed = true;
        }
    // Cleared before it runs, so the task may ask for another; File called from it sees only whole
    // frames.
    if (atNextFrame_) std::exchange(atNextFrame_, nullptr)();
}

void SessionRecorder::BeginPump(const engine::Screen& screen) {
    if (!Recording()) return;
    NextFrameBegins();
    Tag(static_cast<std::uint8_t>(Tag::Pump));
    inPump_ = true;
    // An unchanged screen is left out; a cut stays readable because a restart point carries the
    // screen then current.
    if (screen_ && SameScreen(*screen_, screen)) return;
    screen_ = screen;
    ByteWriter w(stream_);
    w.U8(static_cast<std::uint8_t>(Tag::Screen));
    PutScreen(w, screen);
}

void SessionRecorder::Input(engine::InputEvent& event) {
    if (!Recording() || !inPump_ || !screen_) return;
    ByteWriter w(stream_);
    if (auto* p = std::get_if<engine::PointerEvent>(&event)) {
        w.U8(static_cast<std::uint8_t>(Tag::Pointer));
        w.U8(static_cast<std::uint8_t>(p->phase));
        PutPosition(w, p->position, *screen_);
    } else if (auto* f = std::get_if<engine::FingerEvent>(&event)) {
        w.U8(static_cast<std::uint8_t>(Tag::Finger));
        w.U8(static_cast<std::uint8_t>(f->phase));
        w.Signed(f->finger);
        PutPosition(w, f->position, *screen_);
    } else if (auto* k = std::get_if<engine::KeyEvent>(&event)) {
        w.U8(static_cast<std::uint8_t>(Tag::Key));
        w.U8(static_cast<std::uint8_t>(k->key));
    }
}

void SessionRecorder::AdDismissed(std::uint8_t network) {
    if (!Recording() || !inPump_) return;
    Tag(static_cast<std::uint8_t>(Tag::AdDismissed));
    Tag(network);
}

void SessionRecorder::EndPump() {
    if (!Recording() || !inPump_) return;
    Tag(static_cast<std::uint8_t>(Tag::Deliver));
    inPump_ = false;
}

double SessionRecorder::Tick(double step) {
    // Infinity and NaN become 0. A step of 0.0166667 s becomes 16667 microseconds and returns as
    // 0.016667, even when recording has stopped.
    const double clamped =
        std::isfinite(step) ? std::clamp(step, 0.0, 1000.0) : 0.0;  // 1000 s at most
    const auto micros = static_cast<std::int64_t>(std::llround(clamped * 1e6));
    const double rounded = static_cast<double>(micros) / 1e6;
    if (!Recording()) return rounded;
    NextFrameBegins();
    ByteWriter w(stream_);
    w.U8(static_cast<std::uint8_t>(Tag::Tick));
    // Steps are stored as differences: 16000 after 16667 is written as -667.
    w.Signed(micros - lastStep_);
    lastStep_ = micros;
    totalMicros_ += micros;
    keptMicros_ += micros;
    ++frames_;
    inFrame_ = true;
    KeepWithinBound();
    return rounded;
}

void SessionRecorder::WebAnswered(const std::string& url, engine::net::WebRequestKind kind,
                                  const engine::net::WebResult& result) {
    if (!Recording() || !inFrame_) return;
    ByteWriter w(stream_);
    w.U8(static_cast<std::uint8_t>(Tag::WebAnswer));
    w.Text(url);
    w.U8(static_cast<std::uint8_t>(kind));
    w.U8(result.networkError ? 1 : 0);
    w.Signed(result.status);
    w.Text(result.error);
    w.Text(result.text);
    const auto& picture = result.picture;
    w.U8(picture ? 1 : 0);
    if (picture) {
        w.Var(static_cast<std::uint64_t>(picture->width));
        w.Var(static_cast<std::uint64_t>(picture->height));
        w.Bytes(picture->Pixels());
        w.Text(picture->name);
    }
}

void SessionRecorder::StoreWritten(std::string_view description) {
    if (!Recording() || !inFrame_) return;
    ByteWriter w(stream_);
    w.U8(static_cast<std::uint8_t>(Tag::StoreWrite));
    w.Text(description);
}

void SessionRecorder::SceneLoad(const std::string& name, SessionStart restart) {
    if (!Recording() || !inFrame_) return;
    ByteWriter w(stream_);
    w.U8(static_cast<std::uint8_t>(Tag::SceneLoad));
    w.Text(name);
    restart.scene = name;
    restart.firstFrame = frames_;
    // The stream goes on from this frame's screen and step: the kept part starts from them.
    if (screen_) restart.screen = *screen_;
    // The first kept Tick holds a difference from this step, which would be lost with the cut
    // part.
    restart.stepBefore = lastStep_;
    // One restart point per frame: the last load of a frame is the scene its next frame shows.
    if (!restarts_.empty() && !restarts_.back().placed) restarts_.pop_back();
    // totalMicros_ already counts this frame, and a cut at this point falls after it.
    restarts_.push_back({std::move(restart), 0, totalMicros_, false});
}

void SessionRecorder::NotificationOpened(const std::string& data) {
    if (!Recording() || !inFrame_) return;
    ByteWriter w(stream_);
    w.U8(static_cast<std::uint8_t>(Tag::NotificationOpened));
    w.Text(data);
}

// Cuts once the stream passes the bound in bytes or in seconds. With 1800 s allowed and loads at
// 300 s and 1200 s, a session just past 1800 s restarts at 300 s, keeping about 1500 s.
void SessionRecorder::KeepWithinBound() {
    const auto over = [&](std::size_t bytes, std::int64_t micros) {
        return bytes > bound_.bytes || static_cast<double>(micros) / 1e6 > bound_.seconds;
    };
    if (!over(stream_.size(), keptMicros_)) return;
    // The earliest restart that brings the rest within the bound, else the latest there is.
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < restarts_.size(); ++i) {
        const RestartPoint& p = restarts_[i];
        if (!p.placed || p.offset == 0) continue;
        chosen = i;
        if (!over(stream_.size() - p.offset, totalMicros_ - p.micros)) break;
    }
    if (chosen) {
        // Copied, as the erase destroys the chosen entry along with those before it.
        const RestartPoint point = restarts_[*chosen];
        restarts_.erase(restarts_.begin(),
                        restarts_.begin() + static_cast<std::ptrdiff_t>(*chosen) + 1);
        RestartAt(point);
        return;
    }
    // Only bytes stop the recording: with the default 8 MB bound that is past 32 MB, while
    // overrunning the seconds alone lets it go on.
    if (stream_.size() > bound_.bytes * kNoRestartSlack) {
        full_ = true;
        engine::Log::Warning(
            "The session recording is full and no scene load came to restart it at: it keeps "
            "what it has.");
    }
}

void SessionRecorder::RestartAt(const RestartPoint& point) {
    // In place: the buffer keeps its capacity.
    stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(point.offset));
    // Every point is placed by the time Tick gets here, so no remaining offset is below the one
    // cut.
    for (RestartPoint& p : restarts_) p.offset -= point.offset;
    complete_ = complete_ >= point.offset ? complete_ - point.offset : 0;
    keptMicros_ = totalMicros_ - point.micros;
    start_ = point.start;
    startBytes_ = EncodeStart(start_);
}

// In mid-frame the records made so far are included; between frames, pump records still without
// their Tick are left out.
std::vector<std::uint8_t> SessionRecorder::File(std::string_view finalState) const {
    return EncodeFile(startBytes_, std::span(stream_).first(inFrame_ ? stream_.size() : complete_),
                      finalState);
}

bool SessionRecorder::WriteCompleteTo(int fd) const noexcept {
    const auto sink = [fd](std::span<const std::uint8_t> piece) {
        std::size_t done = 0;
        while (done < piece.size()) {
            const ssize_t n = ::write(fd, piece.data() + done, piece.size() - done);
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        return true;
    };
    return WriteEnvelope(startBytes_, std::span(stream_).first(complete_), {}, sink);
}

}  // namespace platform::replay
