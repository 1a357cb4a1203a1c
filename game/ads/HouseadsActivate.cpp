/*
 * Copies activater's own active flag onto Listner, calling SetActive only on a difference.
 */
#include "game/ads/HouseadsActivate.h"

namespace houseAds {

void HouseadsActivate::OnAfterFrame() {
    const bool shown = activater->ActiveSelf();
    if (Listner->ActiveSelf() != shown) Listner->SetActive(shown);
}

}  // namespace houseAds
