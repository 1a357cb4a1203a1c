/*
 * Converts a session's start block and the whole replay file to bytes and back. EncodeStart and
 * DecodeStart mirror each other field by field with no names in between, so a field added, moved
 * or resized in one must change in the other too, and files already written no longer fit.
 * EncodeFile leaves the layout to WriteEnvelope; DecodeFile checks the envelope, then decodes the
 * start block but hands the frame stream on as raw bytes for FrameStream.
 */
#include "platform/replay/ReplayFormat.h"

#include <cstring>
#include <string>

#include "platform/replay/ReplayBytes.h"
#include "platform/replay/ReplayEnvelope.h"
#include "platform/replay/ReplayError.h"
#include "platform/replay/ScreenRecord.h"

namespace platform::replay {
namespace {

constexpr std::size_t kLargestName = 64 * 1024;  // keys, scene names, config values
// Bounds the count a file may claim. Nothing is reserved from that count, so a false one fails
// when the bytes run out.
constexpr std::size_t kMostEntries = 1u << 20;

// These numbers are stored in files, so an existing one can't be given another meaning.
enum class StoredType : std::uint8_t { Int = 0, Float = 1, String = 2 };

void PutValue(ByteWriter& w, const engine::PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
        w.U8(static_cast<std::uint8_t>(StoredType::Int));
        w.Signed(*i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        w.U8(static_cast<std::uint8_t>(StoredType::Float));
        w.F32(*f);
    } else {
        w.U8(static_cast<std::uint8_t>(StoredType::String));
        // std::get throws if the value is none of the three types handled here.
        w.Text(std::get<std::string>(value));
    }
}

engine::PrefValue GetValue(ByteReader& r) {
    switch (r.U8()) {
        case static_cast<std::uint8_t>(StoredType::Int): {
            const std::int64_t v = r.Signed();
            // The varint can carry 64 bits, so the range is checked before the cast, which would
            // otherwise turn 4294967296 into 0.
            if (v < INT32_MIN || v > INT32_MAX)
                throw ReplayError("a stored whole number is out of range");
            return static_cast<std::int32_t>(v);
        }
        case static_cast<std::uint8_t>(StoredType::Float):
            return r.F32();
        case static_cast<std::uint8_t>(StoredType::String):
            return r.Text(kLargestText, "stored text");
        default:
            throw ReplayError("a stored value has an unknown type");
    }
}

std::int32_t Int32(ByteReader& r, const char* what) {
    const std::int64_t v = r.Signed();
    if (v < INT32_MIN || v > INT32_MAX)
        throw ReplayError(std::string("its ") + what + " is out of range");
    return static_cast<std::int32_t>(v);
}

}  // namespace

std::vector<std::uint8_t> EncodeStart(const SessionStart& s) {
    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    w.Text(s.build);
    w.U64(s.seed);
    w.U64(s.randomState);
    w.F64(s.clock);
    w.U8(s.playerAtWindow ? 1 : 0);
    // A presence byte goes first, so that a notification with empty data (1, then length 0)
    // differs from none at all (0).
    w.U8(s.openNotification ? 1 : 0);
    if (s.openNotification) w.Text(*s.openNotification);
    w.Var(s.config.size());
    for (const auto& [key, value] : s.config) {
        w.Text(key);
        w.Text(value);
    }
    w.Var(s.store.size());
    for (const auto& [key, value] : s.store) {
        w.Text(key);
        PutValue(w, value);
    }
    w.Var(s.reminders.size());
    for (const StoredReminder& n : s.reminders) {
        w.Signed(n.id);
        w.Text(n.channel);
        w.Text(n.title);
        w.Text(n.text);
        w.Signed(n.badge);
        w.Signed(n.fireAt);
        w.Text(n.data);
        w.U8(n.shown ? 1 : 0);
    }
    w.Text(s.scene);
    w.Var(s.firstFrame);
    PutScreen(w, s.screen);
    w.Signed(s.stepBefore);
    return out;
}

SessionStart DecodeStart(std::span<const std::uint8_t> bytes) {
    ByteReader r(bytes);
    SessionStart s;
    s.build = r.Text(kLargestName, "version text");
    s.seed = r.U64();
    s.randomState = r.U64();
    s.clock = r.F64();
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(s.clock > -1e12 && s.clock < 1e12)) throw ReplayError("its clock is out of range");
    s.playerAtWindow = r.U8() != 0;
    if (r.U8() != 0) s.openNotification = r.Text(kLargestName, "notification data");
    for (auto n = r.Count(kMostEntries, "configuration"); n > 0; --n) {
        // The key is read in its own statement because the order in which call arguments are
        // evaluated is not fixed; the value's bytes could otherwise be taken as the key.
        std::string key = r.Text(kLargestName, "configuration key");
        s.config.emplace_back(std::move(key), r.Text(kLargestName, "configuration value"));
    }
    for (auto n = r.Count(kMostEntries, "store"); n > 0; --n) {
        std::string key = r.Text(kLargestName, "store key");
        s.store.emplace_back(std::move(key), GetValue(r));
    }
    for (auto n = r.Count(kMostEntries, "schedule"); n > 0; --n) {
        StoredReminder m;
        m.id = Int32(r, "reminder id");
        m.channel = r.Text(kLargestName, "reminder channel");
        m.title = r.Text(kLargestName, "reminder title");
        m.text = r.Text(kLargestName, "reminder text");
        m.badge = Int32(r, "reminder badge");
        // Kept at 64 bits, so unlike the id and the badge it needs no narrowing check.
        m.fireAt = r.Signed();
        m.data = r.Text(kLargestName, "reminder data");
        m.shown = r.U8() != 0;
        s.reminders.push_back(std::move(m));
    }
    s.scene = r.Text(kLargestName, "scene name");
    s.firstFrame = r.Var();
    s.screen = ReadScreen(r);
    s.stepBefore = r.Signed();
    // The first Tick record holds only a difference from this step, so a bad value here would
    // shift the steps that follow.
    if (s.stepBefore < 0 || s.stepBefore > kLongestStepMicros)
        throw ReplayError("a frame step is out of range");
    // Bytes left over mean that the fields were not read the way they were written.
    if (!r.AtEnd()) throw ReplayError("its start block has bytes after its end (damaged)");
    return s;
}

std::vector<std::uint8_t> EncodeFile(std::span<const std::uint8_t> start,
                                     std::span<const std::uint8_t> frames,
                                     std::string_view finalState) {
    std::vector<std::uint8_t> out;
    // This sink never gives up, so WriteEnvelope's result has nothing to tell.
    WriteEnvelope(start, frames, finalState, [&out](std::span<const std::uint8_t> piece) {
        out.insert(out.end(), piece.begin(), piece.end());
        return true;
    });
    return out;
}

ReplayFile DecodeFile(std::span<const std::uint8_t> bytes) {
    // The size test must come first: memcmp would read past the end of a shorter input.
    if (bytes.size() < sizeof kMagic || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        throw ReplayError("it is not a replay file (it does not begin with TRREPLAY)");
    ByteReader head(bytes.subspan(sizeof kMagic));
    // Need would refuse a short header too, but with the text for damage; the explicit size tests
    // here and below report truncation instead.
    if (bytes.size() < sizeof kMagic + 2)
        throw ReplayError("it is truncated (it ends in its header)");
    const std::uint16_t version = head.U16();
    // The version is settled before the length and checksum are read, so a file of another version
    // is named as such and not reported as damaged.
    if (version != kFormatVersion)
        throw ReplayError("it is from another version of the format (version " +
                          std::to_string(version) + "; this build reads version " +
                          std::to_string(kFormatVersion) + ")");
    if (bytes.size() < kEnvelopeBytes) throw ReplayError("it is truncated (it ends in its header)");
    const std::uint64_t length = head.U64();
    const std::uint32_t crc = head.U32();
    // The length field counts the envelope too: with a 100-byte body it is 122, and a file cut to
    // 60 bytes is reported as 60 of 122.
    if (bytes.size() < length)
        throw ReplayError("it is truncated (" + std::to_string(bytes.size()) + " of " +
                          std::to_string(length) + " bytes)");
    if (bytes.size() > length || length < kEnvelopeBytes)
        throw ReplayError("it is damaged (its length field does not match the file)");
    const auto body = bytes.subspan(kEnvelopeBytes);
    // The checksum covers only the body; the header fields before it are checked one by one above.
    if (Crc32(body) != crc) throw ReplayError("it is damaged (its checksum does not match)");
    ByteReader r(body);
    ReplayFile file;
    // The start block gets a reader of its own, so a wrong length inside it cannot run on into the
    // frame stream.
    const std::vector<std::uint8_t> start = r.Bytes(kLargestFile, "start block");
    file.start = DecodeStart(start);
    file.frames = r.Bytes(kLargestFile, "frame stream");
    file.finalState = r.Text(kLargestFile, "final state");
    if (!r.AtEnd()) throw ReplayError("it is damaged (bytes after its end)");
    return file;
}

}  // namespace platform::replay
