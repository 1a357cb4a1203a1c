#include "scenes/spin/PrizePopup.h"

#include "engine/Engine.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/numbers/NumberFormat.h"

namespace scenes::spin {

void PrizePopup::OnFrame() {
    if (!wheel || !card) return;
    const double now = GetEngine().GetTime().Now();
    const bool turning = wheel->IsSpinning();
    if (turning && !turning_) {
        coinsBefore_ = PlayerData::Coins();
        card->SetActive(false);
    }
    if (!turning && turning_) {
        // What the stop paid; a balance that did not grow (it was at its largest) says nothing.
        const std::int64_t won = static_cast<std::int64_t>(PlayerData::Coins()) - coinsBefore_;
        if (won > 0) {
            if (amount) amount->text = "+" + FormatAmount(static_cast<std::int32_t>(won));
            card->SetActive(true);
            hideAt_ = now + kShowSeconds;
        }
    }
    turning_ = turning;
    if (card->ActiveSelf() && now >= hideAt_) card->SetActive(false);
}

}  // namespace scenes::spin
