/*
 * Decodes the recorded frame stream, one frame for each call of FrameStream::Next, and converts
 * pointer positions between pixels and 16-bit fractions of the screen. Positions depend on the
 * latest screen record and each step is stored as a difference from the one before, so screen_ and
 * lastStep_ carry over between calls and frames can only be read in order from the start. A frame
 * is its window events in pumps, then a Tick, then what happened inside it; records out of that
 * order are refused.
 */
#include "platform/replay/ReplayFrames.h"

#include <algorithm>
#include <cmath>

#include "engine/net/WebLimits.h"
#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayError.h"
#include "platform/replay/ReplayFormat.h"
#include "platform/replay/ScreenRecord.h"

namespace platform::replay {
namespace {

constexpr std::size_t kLargestName = 64 * 1024;

engine::PointerPhase Phase(ByteReader& r) {
    const std::uint8_t p = r.U8();
    if (p > 2) throw ReplayError("an input event has an unknown phase");
    return static_cast<engine::PointerPhase>(p);
}

engine::Vec2 ReadPosition(ByteReader& r, const engine::Screen& screen) {
    const std::uint16_t x = r.U16();
    const std::uint16_t y = r.U16();
    return {FromFraction(x, screen.width), FromFraction(y, screen.height)};
}

WebAnswer ReadAnswer(ByteReader& r) {
    WebAnswer a;
    a.url = r.Text(kLargestName, "web address");
    const std::uint8_t kind = r.U8();
    if (kind > 1) throw ReplayError("a web answer has an unknown kind");
    a.kind = static_cast<engine::net::WebRequestKind>(kind);
    a.result.networkError = r.U8() != 0;
    const std::int64_t status = r.Signed();
    if (status < 0 || status > 999) throw ReplayError("a web answer's status is out of range");
    a.result.status = static_cast<long>(status);
    a.result.error = r.Text(kLargestName, "web error text");
    a.result.text = r.Text(kLargestText, "web body");
    if (r.U8() != 0) {
        const int limit = engine::net::WebLimits{}.maxPictureSide;
        const std::uint64_t w = r.Var(), h = r.Var();
        // Both sides are bounded by an int before they are multiplied, so w * h * 4 below fits in
        // 64 bits.
        if (w < 1 || h < 1 || w > static_cast<std::uint64_t>(limit) ||
            h > static_cast<std::uint64_t>(limit))
            throw ReplayError("a picture's size is out of range");
        auto picture = std::make_shared<engine::Picture>();
        picture->width = static_cast<int>(w);
        picture->height = static_cast<int>(h);
        const std::vector<std::uint8_t> pixels = r.Bytes(w * h * 4, "picture");
        // Bytes takes the size only as an upper limit, so a shorter run gets through it: a 2 by 2
        // picture needs 16 bytes, and 12 would pass without this test.
        if (pixels.size() != w * h * 4)
            throw ReplayError("a picture has the wrong number of pixels");
        picture->pixels.assign(pixels.begin(), pixels.end());
        picture->name = r.Text(kLargestName, "picture name");
        a.result.picture = std::move(picture);
    }
    return a;
}

}  // namespace

std::uint16_t ToFraction(float pixel, int side) {
    // A side of zero would divide by zero, and NaN would pass through the clamp into lround, which
    // has no defined result for it.
    if (side <= 0 || !std::isfinite(pixel)) return 0;
    const float f = std::clamp(pixel / static_cast<float>(side), 0.0f, 1.0f);
    // Pixel 320 of 640 gives 0.5 * 65535 = 32767.5, stored as 32768; FromFraction turns that into
    // about 320.005. Positions outside the screen were clamped to its edge.
    return static_cast<std::uint16_t>(std::lround(f * 65535.0f));
}

float FromFraction(std::uint16_t fraction, int side) {
    return static_cast<float>(fraction) / 65535.0f * static_cast<float>(side);
}

FrameStream::FrameStream(std::span<const std::uint8_t> stream, const SessionStart& start)
    : stream_(stream), screen_(start.screen), lastStep_(start.stepBefore) {}

bool FrameStream::Next(RecordedFrame& current) {
    // Drops whatever the caller's frame held, so one object can be reused from call to call.
    current = {};
    ByteReader r(stream_.subspan(at_));
    bool ticked = false;  // `current` has its step: what follows happened inside it
    Pump* pump = nullptr;
    // References to the members, not copies: a change made in this frame must still hold in the
    // next.
    engine::Screen& screen = screen_;
    std::int64_t& lastStep = lastStep_;
    const auto needPump = [&] {
        if (!pump) throw ReplayError("an input event lies outside the window's events (damaged)");
    };
    while (!r.AtEnd()) {
        const std::size_t recordStart = r.Offset();
        const std::uint8_t tag = r.U8();
        // Tags up to Tick belong to the run-up of a frame, higher ones to its inside. Once a step
        // has been read, a low tag therefore means that the next frame has begun.
        const bool beforeTick = tag <= static_cast<std::uint8_t>(Tag::Tick);
        if (ticked && beforeTick) {
            // Stops in front of the tag just read, so the next call reads it again as its first
            // record. Offsets in r count from at_, hence the addition.
            at_ += recordStart;
            ++count_;
            return true;
        }
        switch (static_cast<Tag>(tag)) {
            case Tag::Pump:
                if (pump) throw ReplayError("the window's events begin twice (damaged)");
                // pump points into the vector, which may move its elements as it grows. That does
                // no harm because a new pump opens only when the last one is closed.
                pump = &current.pumps.emplace_back();
                break;
            case Tag::Screen:
                needPump();
                // Takes effect at once: pointer and finger positions after this record are scaled
                // to the new size, those before it to the old.
                screen = ReadScreen(r);
                pump->screen = screen;
                break;
            case Tag::Pointer: {
                needPump();
                const engine::PointerPhase phase = Phase(r);
                pump->entries.emplace_back(engine::PointerEvent{phase, ReadPosition(r, screen)});
                break;
            }
            case Tag::Finger: {
                needPump();
                const engine::PointerPhase phase = Phase(r);
                const std::int64_t id = r.Signed();
                pump->entries.emplace_back(engine::FingerEvent{phase, id, ReadPosition(r, screen)});
                break;
            }
            case Tag::Key: {
                needPump();
                const std::uint8_t key = r.U8();
                if (key > static_cast<std::uint8_t>(engine::Key::F1))
                    throw ReplayError("a key event names an unknown key");
                pump->entries.emplace_back(engine::KeyEvent{static_cast<engine::Key>(key)});
                break;
            }
            case Tag::AdDismissed: {
                needPump();
                const std::uint8_t network = r.U8();
                if (network > 1) throw ReplayError("an ad dismissal names an unknown network");
                pump->entries.emplace_back(AdDismissal{network});
                break;
            }
            case Tag::Deliver:
                needPump();
                // Closes the pump. Another may follow before the Tick, so a frame can hold
                // several, or none.
                pump = nullptr;
                break;
            case Tag::Tick: {
                if (pump) throw ReplayError("a frame begins inside the window's events (damaged)");
                const std::int64_t delta = r.Signed();
                // Limiting the difference first keeps the sum below from overflowing; the sum then
                // needs its own check. After a step of 16667, a difference of -3 gives 16664.
                if (delta < -kLongestStepMicros || delta > kLongestStepMicros)
                    throw ReplayError("a frame step is out of range");
                lastStep += delta;
                if (lastStep < 0 || lastStep > kLongestStepMicros)
                    throw ReplayError("a frame step is out of range");
                current.stepMicros = lastStep;
                ticked = true;
                break;
            }
            case Tag::WebAnswer:
            case Tag::StoreWrite:
            case Tag::SceneLoad:
            case Tag::NotificationOpened:
                // Each kind goes to a list of its own, so order is kept within a kind but not
                // between, say, a store write and a scene load.
                if (!ticked) throw ReplayError("a frame's events come before its step (damaged)");
                if (tag == static_cast<std::uint8_t>(Tag::WebAnswer))
                    current.answers.push_back(ReadAnswer(r));
                else if (tag == static_cast<std::uint8_t>(Tag::StoreWrite))
                    current.writes.push_back(r.Text(kLargestText, "store write"));
                else if (tag == static_cast<std::uint8_t>(Tag::SceneLoad))
                    current.scenes.push_back(r.Text(kLargestName, "scene name"));
                else
                    current.opened.push_back(r.Text(kLargestName, "notification data"));
                break;
            default:
                // The tag has already been consumed, hence the - 1; at_ makes the position count
                // from the start of the whole stream.
                throw ReplayError("it holds a record of an unknown kind (" + std::to_string(tag) +
                                  ") at byte " + std::to_string(at_ + r.Offset() - 1) +
                                  " of its frames");
        }
    }
    if (pump) throw ReplayError("its last frame ends inside the window's events (truncated)");
    at_ = stream_.size();
    // Window events with no Tick after them are no frame: the call returns false and leaves count_
    // alone, though current may still hold their pumps.
    if (!ticked) return false;
    ++count_;
    return true;
}

}  // namespace platform::replay
