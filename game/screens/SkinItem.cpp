/*
 * Draws one skin's card and handles its single button, which buys the skin, selects it or starts a
 * level, depending on ownership and the worn skin. Enabling reads the purchase flag and draws the
 * card; after that, a callback on the selected skin redraws the button, so a card that loses the
 * selection changes too. Buying is passed on to the skin screen.
 */
#include "game/screens/SkinItem.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/Image.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/screens/SkinSelection.h"

namespace {

// Each reads on its button: white on the dark grey of the worn skin, dark ink on the yellow price.
constexpr engine::Color kSelectedLabel{1, 1, 1, 1};
constexpr engine::Color kForSaleLabel{0.16f, 0.12f, 0.28f, 1};

// General form, up to 7 significant digits, no trailing zeros: 2 -> "2", 1.5 -> "1.5".
std::string Stat(float value) {
    return fmt::format("{:.7g}", value);
}

}  // namespace

void SkinItem::OnEnabled() {
    Refresh();
    PlayerData::ResigterOnSelectedBallChange(ENGINE_BIND(this, SkinItem::OnSelectedBallChange));
}

void SkinItem::OnDisabled() {
    PlayerData::DeResigterOnSelectedBallChange(ENGINE_BIND(this, SkinItem::OnSelectedBallChange));
}

void SkinItem::Refresh() {
    nameTxt->text = ballName;
    weightTxt->text = "Weight : " + Stat(weight) + "Kg";
    bounceTxt->text = "Bounce : " + Stat(Bounce) + "e";
    const std::int32_t bought = GetEngine().Prefs().GetInt(Key, 0);
    // Only a stored 1 counts as bought, and a missing key reads as 0. A free skin never shows the
    // owned mark.
    isBaughted = bought == 1;
    OwnedImage->SetActive(!isFree && bought == 1);
    OnSelectedBallChange();
}

void SkinItem::OnSelectedBallChange() {
    SkinSelection* screen = SkinSelection::Skin_Selection();
    // A reference, so the assignments below change the button's own picture. With no skin screen,
    // the label and its colour still change and the picture stays.
    auto& picture = buyButton->GetComponent<engine::ui::Image>()->sprite;
    if (!IsOwned()) {
        buyButtonTxt->text = "BUY : " + FormatAmount(Price);
        buyButtonTxt->color = kForSaleLabel;
        if (screen) picture = screen->Yellow;
    } else if (PlayerData::selectedSkin() == index) {
        buyButtonTxt->text = "SELECTED";
        buyButtonTxt->color = kSelectedLabel;
        if (screen) picture = screen->Gray;
    } else {
        buyButtonTxt->text = "SELECT";
        buyButtonTxt->color = engine::Color::White();
        if (screen) picture = screen->Green;
    }
}

void SkinItem::OnBuyButton() {
    if (!IsOwned()) {
        SkinSelection* screen = SkinSelection::Skin_Selection();
        if (screen == nullptr) throw engine::NullReferenceError("No skin screen in the scene.");
        screen->OnBuyButtonClick(Price, Key, *this);
        return;
    }
    SoundManager::Instance->PlayClickSound();
    if (PlayerData::selectedSkin() == index) {
        // Already wearing it: straight into a level, with no interstitial on the way.
        GetEngine().LoadScene("Game");
        return;
    }
    // Weight and bounce are stored along with the selection, so that the three values describe the
    // same skin.
    PlayerData::selectedSkin(index);
    PlayerData::weight(weight);
    PlayerData::Bounciness(Bounce);
}
