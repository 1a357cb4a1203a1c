/*
 * Runs the skin shop around one shared prompt: a card's request fills it in and wires its confirm
 * button either to the purchase or to a rewarded video. The balance lives in PlayerData, and the
 * label is rewritten from it on enabling and in the coin-change callback. Video rewards are polled
 * from AdManager rather than delivered to the button's handler. The button handlers use the
 * haptics reference that OnEnabled fills in, so enabling has to come first.
 */
#include "game/screens/SkinSelection.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "game/SaturatingMath.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/screens/ConfirmationPanel.h"
#include "game/screens/SkinItem.h"

namespace {

constexpr int kRefusalSound = 0;
constexpr int kCoinsSound = 1;
constexpr double kReloadDelay = 0.5;  // lets the video close before the next one is requested

}  // namespace

SkinSelection* SkinSelection::Skin_Selection() {
    if (!skinSelection) skinSelection = engine::Engine::Current().FindObjectOfType<SkinSelection>();
    return skinSelection.Get();
}

// ---- lifecycle ----

void SkinSelection::OnEnabled() {
    skinSelection = this;  // the cards of this scene are enabled after it and look for it
    coinTxt->text = FormatAmount(PlayerData::Coins());
    PlayerData::ResigterOnCoinsChange(ENGINE_BIND(this, SkinSelection::OnCoinChange));
    addHapics();
}

void SkinSelection::OnFirstFrame() {
    // A player short of coins is offered a video: have one ready.
    AdManager::Instance()->LoadRewardedVideoAd();
}

void SkinSelection::OnDisabled() {
    // A video that ended as the screen closed still pays here, not on the next screen.
    TakeVideoReward();
    // Pairs with the registration in OnEnabled, and comes last so that the callback is still
    // registered while a closing reward is added.
    PlayerData::DeResigterOnCoinsChange(ENGINE_BIND(this, SkinSelection::OnCoinChange));
}

void SkinSelection::OnAfterFrame() {
    TakeVideoReward();
}

void SkinSelection::TakeVideoReward() {
    auto ads = AdManager::Instance();
    if (!ads || !ads->canGiveReward()) return;
    // Cleared first: a grant that fails must not pay again on the next poll.
    ads->ReportRewardIsGiven();
    if (haptics && haptics->IsActiveAndEnabled()) haptics->SelectionButton();
    // A balance of 250 becomes 350; the saturating sum keeps a balance near the type's limit from
    // wrapping round.
    PlayerData::Coins(SaturatingAdd(PlayerData::Coins(), kVideoReward));
}

// ---- the purchase ----

void SkinSelection::OnBuyButtonClick(std::int32_t price, const std::string& key, SkinItem& item) {
    haptics->SuccessButton();
    auto& panel = *confirmationPanel->GetComponent<ConfirmationPanel>();
    auto& confirm = *panel.confirmButton->GetComponent<engine::ui::Button>();
    // Every card shares this button, so a listener left from an earlier prompt would also run and
    // could buy that other skin.
    confirm.RemoveAllListeners();
    // Undoes the hiding that an earlier prompt without a video may have left behind.
    panel.confirmButton->SetActive(true);
    // An exact balance is enough: with a price of 300, 300 coins reach the purchase prompt and 299
    // do not.
    if (PlayerData::Coins() < price) {
        // Readiness is sampled once, as the prompt is built; a video that finishes loading later
        // does not change an open prompt.
        if (AdManager::Instance()->isRewardedVideoReady()) {
            panel.textMesh->text = "Insufficient funds!\n watch video to get 100 coins";
            panel.confirmButtonTxt->text = "WATCH AD";
            confirm.AddListener(ENGINE_BIND(this, SkinSelection::watchVideoButtonClick));
        } else {
            panel.textMesh->text = "Insufficient funds!\n you should earn some ";
            panel.confirmButton->SetActive(false);
        }
        SoundManager::Instance->PlayOtherSound(kRefusalSound);
    } else {
        SoundManager::Instance->PlayOtherSound(kCoinsSound);
        panel.textMesh->text = fmt::format("Do you want to buy this Item in {} coins", price);
        panel.confirmButtonTxt->text = "YES";
        const engine::Ref<SkinItem> card = item;
        // The lambda runs on a later tap, so it holds its own copies of the price and key;
        // capturing the key by reference could leave it dangling.
        confirm.AddListener(engine::Callback<>::Lambda(
            [this, price, key, card] { buyButtonClickConfirm(price, key, *card); }, this,
            "buyButtonClickConfirm"));
    }
    confirmationPanel->SetActive(true);
}

void SkinSelection::buyButtonClickConfirm(std::int32_t price, const std::string& key,
                                          SkinItem& item) {
    SoundManager::Instance->PlayClickSound();
    haptics->SuccessButton();
    // The prompt may have been answered already, or the balance changed since it was shown.
    if (PlayerData::isItemBaughted(key) || PlayerData::Coins() < price) {
        engine::Log::Info(
            fmt::format("Purchase of {} refused: already bought or too few coins", key));
        SoundManager::Instance->PlayOtherSound(kRefusalSound);
        return;
    }
    PlayerData::BuyItem(key, price);
    // Follows the purchase because the card rereads its bought flag from the store; refreshed
    // earlier, it would still show the skin as for sale.
    item.Refresh();
}

void SkinSelection::watchVideoButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->SelectionButton();
    AdManager::Instance()->ShowRewardedVideoAd();
    // The reload runs as a routine, so this handler returns at once while the delay passes.
    StartRoutine(ReloadVideoSoon());
}

engine::Routine SkinSelection::ReloadVideoSoon() {
    co_await engine::WaitSeconds{kReloadDelay};
    AdManager::Instance()->LoadRewardedVideoAd();
}

// ---- the rest ----

void SkinSelection::OnCoinChange(std::int32_t /*obj*/) {
    // The argument is ignored: the label is always rebuilt from the stored balance, as in
    // OnEnabled.
    coinTxt->text = FormatAmount(PlayerData::Coins());
}

void SkinSelection::BackButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->FailureButton();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene("HomeScreen");
}

void SkinSelection::NextButtonClick() {
    SoundManager::Instance->PlayClickSound();
    haptics->SuccessButton();
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene("Game");
}

void SkinSelection::addHapics() {
    haptics = Haptics::FindOrAdd(Object());
}
