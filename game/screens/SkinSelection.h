#pragma once
// The skin screen: the coin balance, the purchase prompt the cards open, the purchase itself, and
// the rewarded video offered to a player who cannot afford a skin.
//
// The prompt can stay on screen after a purchase, so a purchase checks again that the skin is
// still for sale and affordable: a second tap on YES never charges twice. A video's reward is
// looked for after every frame while the screen is open and once more as it closes, so a reward
// earned here is paid here.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Haptics;
class SkinItem;

class SkinSelection : public engine::Component {
  public:
    static constexpr std::int32_t kVideoReward = 100;

    // scene fields
    engine::Ref<engine::ui::Text> coinTxt;
    engine::Ref<engine::GameObject> confirmationPanel;  // carries the ConfirmationPanel
    std::shared_ptr<const engine::ui::Picture> Green;   // owned
    std::shared_ptr<const engine::ui::Picture> Yellow;  // for sale
    std::shared_ptr<const engine::ui::Picture> Gray;    // selected

    // The screen in the loaded scene, cached; searched for again once the cached one is gone.
    [[nodiscard]] static SkinSelection* Skin_Selection();

    // lifecycle
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnAfterFrame() override;

    // operations
    void OnBuyButtonClick(std::int32_t price, const std::string& key, SkinItem& item);
    void buyButtonClickConfirm(std::int32_t price, const std::string& key, SkinItem& item);
    void watchVideoButtonClick();
    void OnCoinChange(std::int32_t obj);
    void BackButtonClick();
    void NextButtonClick();

  private:
    void addHapics();
    void TakeVideoReward();
    engine::Routine ReloadVideoSoon();

    static inline engine::Ref<SkinSelection> skinSelection;
    engine::Ref<Haptics> haptics;
};
