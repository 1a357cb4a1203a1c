/*
 * Writes an engine screen into a replay's bytes and reads it back in the same field order: the
 * sides, the safe area, the orientation. The writer clamps bad sides, while the reader throws on
 * them.
 */
#include "platform/replay/ScreenRecord.h"

#include <algorithm>

#include "platform/replay/ReplayError.h"

namespace platform::replay {
namespace {

constexpr int kLargestScreenSide = 1 << 16;

int Side(ByteReader& r) {
    const std::uint64_t v = r.Var();
    // Checked on the full 64 bits, before the cast could wrap a huge value into range.
    if (v < 1 || v > kLargestScreenSide) throw ReplayError("a screen size is out of range");
    return static_cast<int>(v);
}

}  // namespace

void PutScreen(ByteWriter& w, const engine::Screen& s) {
    // A width of 0 is stored as 1, since ReadScreen refuses 0.
    w.Var(static_cast<std::uint64_t>(std::clamp(s.width, 1, kLargestScreenSide)));
    w.Var(static_cast<std::uint64_t>(std::clamp(s.height, 1, kLargestScreenSide)));
    w.F32(s.safeArea.x);
    w.F32(s.safeArea.y);
    w.F32(s.safeArea.width);
    w.F32(s.safeArea.height);
    w.U8(static_cast<std::uint8_t>(s.orientation));
}

engine::Screen ReadScreen(ByteReader& r) {
    engine::Screen s;
    s.width = Side(r);
    s.height = Side(r);
    s.safeArea.x = r.F32();
    s.safeArea.y = r.F32();
    s.safeArea.width = r.F32();
    s.safeArea.height = r.F32();
    const std::uint8_t o = r.U8();
    if (o > 3) throw ReplayError("a screen has an unknown orientation");
    s.orientation = static_cast<engine::ScreenOrientation>(o);
    return s;
}

// Exact comparison: a NaN in the safe area makes a screen differ even from itself.
bool SameScreen(const engine::Screen& a, const engine::Screen& b) {
    return a.width == b.width && a.height == b.height && a.orientation == b.orientation &&
           a.safeArea.x == b.safeArea.x && a.safeArea.y == b.safeArea.y &&
           a.safeArea.width == b.safeArea.width && a.safeArea.height == b.safeArea.height;
}

}  // namespace platform::replay
