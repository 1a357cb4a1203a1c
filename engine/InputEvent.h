#pragma once
// One thing the player did at the screen, in the engine's own terms: every window backend (the
// desktop's SDL window, the browser's page) turns its events into these, and the shared input
// mapping and the ad overlay take only these. A recording of a session is a list of them.
//
// Positions are drawable pixels with the origin at the bottom left, as in engine::Input; the
// backend converts from its window points or screen fractions, since only it knows the window's
// size and pixel ratio. Backends report a key once when it goes down (no repeats), and only the
// keys the game knows.
#include <cstdint>
#include <variant>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };

// The primary pointer: the mouse's main button, or the first finger down on a touch screen.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
};

// One finger of a touch screen, told apart from the others by its id while it is down.
struct FingerEvent {
    PointerPhase phase = PointerPhase::Down;
    std::int64_t finger = 0;
    Vec2 position;
};

struct KeyEvent {
    Key key = Key::Space;
};

using InputEvent = std::variant<PointerEvent, FingerEvent, KeyEvent>;

}  // namespace engine
