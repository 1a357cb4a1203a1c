#pragma once
// The level's colours: a light road with white edges and coloured seams, warm clean rich items,
// grey sharp poor ones, red for what kills, and the rainbow the finale's stripes run through.
#include "engine/Gradient.h"
#include "engine/Math.h"

namespace scenes::game::palette {

using engine::Color;

inline constexpr Color kSky{0.62f, 0.82f, 0.97f, 1};
inline constexpr Color kRoad{0.93f, 0.91f, 0.88f, 1};
inline constexpr Color kRoadEdge{1, 1, 1, 1};
inline constexpr Color kSideLeft{0.88f, 0.90f, 0.95f, 1};
inline constexpr Color kSideRight{0.95f, 0.90f, 0.90f, 1};
inline constexpr Color kSeams[] = {
    {0.98f, 0.62f, 0.75f, 1}, {0.55f, 0.80f, 0.98f, 1}, {0.99f, 0.83f, 0.45f, 1}};

inline constexpr Color kShampoo{0.22f, 0.50f, 0.95f, 1};      // blue bottle
inline constexpr Color kConditioner{0.98f, 0.42f, 0.68f, 1};  // pink bottle
inline constexpr Color kCap{1, 1, 1, 1};
inline constexpr Color kSwatchBox{0.99f, 0.86f, 0.35f, 1};
inline constexpr Color kSteel{0.60f, 0.62f, 0.66f, 1};
inline constexpr Color kDarkSteel{0.38f, 0.40f, 0.44f, 1};
inline constexpr Color kDeadly{0.90f, 0.12f, 0.14f, 1};
inline constexpr Color kGoodBase{0.45f, 0.88f, 0.62f, 1};  // the disc under what helps
inline constexpr Color kBadBase{0.98f, 0.45f, 0.40f, 1};   // the disc under what hurts
inline constexpr Color kGap{0.16f, 0.13f, 0.22f, 1};       // where a hidden side was
inline constexpr Color kHazard{0.99f, 0.78f, 0.10f, 1};    // the gap's edge
inline constexpr Color kFinish{0.20f, 0.20f, 0.22f, 1};

inline constexpr Color kSkin{0.98f, 0.80f, 0.66f, 1};
inline constexpr Color kTrousers{0.25f, 0.30f, 0.45f, 1};
inline constexpr Color kStartHair{0.35f, 0.22f, 0.12f, 1};

// Hair colours an item can give.
[[nodiscard]] inline engine::Gradient HairColours() {
    return engine::Gradient({{{0.95f, 0.25f, 0.55f, 1}, 0.0f},
                             {{0.60f, 0.30f, 0.95f, 1}, 0.35f},
                             {{0.20f, 0.70f, 0.95f, 1}, 0.65f},
                             {{0.98f, 0.80f, 0.20f, 1}, 1.0f}},
                            {{1, 0}, {1, 1}});
}

// The finale's stripes, red to violet.
[[nodiscard]] inline engine::Gradient Rainbow() {
    return engine::Gradient({{{0.96f, 0.30f, 0.30f, 1}, 0.0f},
                             {{0.98f, 0.62f, 0.22f, 1}, 0.2f},
                             {{0.98f, 0.90f, 0.30f, 1}, 0.4f},
                             {{0.40f, 0.85f, 0.45f, 1}, 0.6f},
                             {{0.30f, 0.60f, 0.98f, 1}, 0.8f},
                             {{0.65f, 0.40f, 0.95f, 1}, 1.0f}},
                            {{1, 0}, {1, 1}});
}

}  // namespace scenes::game::palette
