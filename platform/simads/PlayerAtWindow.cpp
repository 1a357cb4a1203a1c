/*
 * Adapts the two simulated networks to a live player, looking them up on the engine at each call
 * and keeping nothing itself. MeetPlayer makes ads wait to be closed, FullScreenAdOf finds the one
 * showing, and ShieldGameInput relies on that answer.
 */
#include "platform/simads/PlayerAtWindow.h"

namespace platform::simads {
namespace {

constexpr double kPlayLoadSeconds = 1.5;

SimNetworkCore& Network(SimAds& ads, std::uint8_t index) {
    if (index == 0) return ads.primary;
    return ads.secondary;
}

}  // namespace

std::optional<FullScreenAd> FullScreenAdOf(const engine::Engine& engine) {
    auto ads = SimulatedAdsOf(engine);
    if (!ads) return std::nullopt;
    // The primary is asked first, so it wins if both are showing.
    for (std::uint8_t i = 0; i < 2; ++i) {
        SimNetworkCore& network = Network(*ads, i);
        if (const auto& ad = network.Script().Showing()) return FullScreenAd{&network, &*ad, i};
    }
    return std::nullopt;
}

bool MeetPlayer(const engine::Engine& engine) {
    auto ads = SimulatedAdsOf(engine);
    if (!ads) return false;
    for (std::uint8_t i = 0; i < 2; ++i) {
        SimNetworkCore& network = Network(*ads, i);
        network.Timings().closesItself = false;
        network.Timings().loadSeconds = kPlayLoadSeconds;
        for (const auto format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner})
            network.SetFill(format, Fill::Ready);
    }
    return true;
}

void ShieldGameInput(engine::Engine& engine) {
    engine.Post([&engine] {
        // Tested when the posted job runs, not when it is posted; the engine is captured by
        // reference and must still exist then.
        if (!FullScreenAdOf(engine)) return;
        engine.input.pointerHeld = false;
        engine.input.touches.clear();
        engine.input.keysDown.clear();
    });
}

void DismissAd(const engine::Engine& engine, std::uint8_t networkIndex) {
    if (auto ads = SimulatedAdsOf(engine)) Network(*ads, networkIndex).Dismiss();
}

}  // namespace platform::simads
