/*
 * Puts a pair of simulated networks into the engine's device and finds them again later by their
 * dynamic type.
 */
#include "platform/simads/SimAds.h"

#include <memory>

namespace platform::simads {

SimAds InstallSimulatedAds(engine::Engine& engine, const SimTimings& timings) {
    auto primary = std::make_unique<SimPrimaryNetwork>(engine, timings);
    auto secondary = std::make_unique<SimSecondaryNetwork>(engine, timings);
    // Taken before the moves empty both pointers; the objects themselves stay where they are, so
    // the references hold.
    SimAds ads{*primary, *secondary};
    engine.device.ads.primary = std::move(primary);
    engine.device.ads.secondary = std::move(secondary);
    return ads;
}

std::optional<SimAds> SimulatedAdsOf(const engine::Engine& engine) {
    auto* primary = dynamic_cast<SimPrimaryNetwork*>(engine.device.ads.primary.get());
    auto* secondary = dynamic_cast<SimSecondaryNetwork*>(engine.device.ads.secondary.get());
    // An empty slot also casts to null.
    if (primary == nullptr || secondary == nullptr) return std::nullopt;
    return SimAds{*primary, *secondary};
}

}  // namespace platform::simads
