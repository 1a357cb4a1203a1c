#pragma once
// What each of the six skins wears, from the plainest (0) to the richest (5): the outfit's colour
// and its accessory. The runner and the finale's figures dress from the same table.
#include <array>

#include "engine/Math.h"
#include "scenes/game/SceneParts.h"

namespace scenes::game {

struct SkinLook {
    const char* name;
    engine::Color outfit;
    Look accessory;
    engine::Vec3 accessoryAt;  // on a figure 1.75 units tall, from its feet
};

inline constexpr int kSkinCount = 6;

inline constexpr std::array<SkinLook, kSkinCount> kSkinLooks = {{
    {"BelowNormal",
     {0.62f, 0.56f, 0.50f, 1},
     {"box", {0.2f, 0.2f, 0.05f}, {0.45f, 0.40f, 0.36f, 1}},
     {0.12f, 0.95f, -0.24f}},
    {"Normal",
     {0.35f, 0.60f, 0.90f, 1},
     {"cylinder", {0.5f, 0.06f, 0.5f}, {0.95f, 0.95f, 0.95f, 1}},
     {0, 1.8f, 0}},
    {"BelowRich",
     {0.35f, 0.75f, 0.45f, 1},
     {"box", {0.4f, 0.45f, 0.2f}, {0.90f, 0.50f, 0.20f, 1}},
     {0, 0.95f, 0.3f}},
    {"Rich",
     {0.60f, 0.35f, 0.85f, 1},
     {"disc", {0.35f, 0.35f, 0.35f}, {1.0f, 0.80f, 0.20f, 1}},
     {0, 1.1f, -0.25f}},
    {"Business",
     {0.16f, 0.20f, 0.36f, 1},
     {"box", {0.1f, 0.45f, 0.04f}, {0.85f, 0.15f, 0.20f, 1}},
     {0, 0.95f, -0.26f}},
    {"Bling",
     {0.98f, 0.78f, 0.25f, 1},
     {"cylinder", {0.42f, 0.12f, 0.42f}, {1.0f, 0.85f, 0.10f, 1}},
     {0, 1.85f, 0}},
}};

}  // namespace scenes::game
