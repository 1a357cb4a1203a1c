#pragma once
// The simulated networks before a player at a window, as the window shows them and as a replay of
// such a session plays them without one: ads fill a moment after they are asked for, a full-screen
// ad waits for the player to close it and, while it covers the screen, the game below gets no
// input.
#include <cstdint>
#include <optional>

#include "engine/Engine.h"
#include "platform/simads/SimAds.h"

namespace platform::simads {

// The full-screen ad on screen and the network showing it.
struct FullScreenAd {
    SimNetworkCore* network = nullptr;
    const ShowingAd* ad = nullptr;  // the network's own record, valid until it changes
    std::uint8_t networkIndex = 0;  // 0 primary, 1 secondary
};

[[nodiscard]] std::optional<FullScreenAd> FullScreenAdOf(const engine::Engine& engine);

// Sets both networks up for a player; false while the engine has no simulated networks yet.
bool MeetPlayer(const engine::Engine& engine);

// After the frame's input is handed to the engine: keeps the game's input empty on that frame
// while an ad covers the screen (a finger or button held since before the ad).
void ShieldGameInput(engine::Engine& engine);

// Closes or skips the full-screen ad of that network, as the player's click on it does.
void DismissAd(const engine::Engine& engine, std::uint8_t networkIndex);

}  // namespace platform::simads
