#pragma once
// The device's two ad networks, installed by the platform before the first scene loads (a real
// network's bindings on a phone, the simulated ones elsewhere). Using one that is not installed is
// an error at the point of use.
#include <memory>

#include "engine/Errors.h"
#include "engine/ads/PrimaryAdNetwork.h"
#include "engine/ads/SecondaryAdNetwork.h"

namespace engine::ads {

struct AdNetworks {
    std::unique_ptr<PrimaryAdNetwork> primary;
    std::unique_ptr<SecondaryAdNetwork> secondary;

    [[nodiscard]] PrimaryAdNetwork& Primary() const {
        if (!primary) throw NullReferenceError("No primary ad network is set up on this platform.");
        return *primary;
    }
    [[nodiscard]] SecondaryAdNetwork& Secondary() const {
        if (!secondary)
            throw NullReferenceError("No secondary ad network is set up on this platform.");
        return *secondary;
    }
};

}  // namespace engine::ads
