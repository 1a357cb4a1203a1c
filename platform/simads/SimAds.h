#pragma once
// Installs the two simulated ad networks on an engine's device, and gives typed access to them for
// the driver's verbs, a window's drawing and the tests.
#include <optional>

#include "engine/Engine.h"
#include "platform/simads/SimPrimaryNetwork.h"
#include "platform/simads/SimSecondaryNetwork.h"

namespace platform::simads {

struct SimAds {
    SimPrimaryNetwork& primary;
    SimSecondaryNetwork& secondary;
};

// Replaces whatever networks the device had; the engine owns the new ones.
SimAds InstallSimulatedAds(engine::Engine& engine, const SimTimings& timings = {});

// The simulated networks the device has, if both are simulated: what a window reads to draw the
// ad on screen (Script().Showing(), Script().Banner()) and calls Dismiss() on when it is clicked.
[[nodiscard]] std::optional<SimAds> SimulatedAdsOf(const engine::Engine& engine);

}  // namespace platform::simads
