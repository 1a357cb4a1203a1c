#include "game/presentation/numbers/CoinBalance.h"

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/numbers/NumberFormat.h"

void CoinBalance::OnEnabled() {
    OnCoinChange(PlayerData::Coins());
    PlayerData::ResigterOnCoinsChange(ENGINE_BIND(this, CoinBalance::OnCoinChange));
}

void CoinBalance::OnDisabled() {
    PlayerData::DeResigterOnCoinsChange(ENGINE_BIND(this, CoinBalance::OnCoinChange));
}

void CoinBalance::OnCoinChange(std::int32_t /*coins*/) {
    // Read back from the store: the callback's argument is the change's own figure.
    if (auto* text = GetComponent<engine::ui::Text>())
        text->text = FormatAmount(PlayerData::Coins());
}
