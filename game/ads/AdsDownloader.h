#pragma once
// House ads: promotes the maker's other games without an ad network. The list of games is fetched
// once per launch (and kept in GameManager::JsonData for every later screen); each screen with
// this component downloads the picture of the next game in a rotation that survives restarts
// ("houseAdCount") and pops up its panel: the picture, the game's name (child 0) and an install
// button (child 1) that opens the game's store link.
//
// Download failures are logged with the request's error text and end the attempt; an unreadable
// list is ignored. The panel grows past full size, settles back, then takes maxSize.
//
// The panel's close button dismisses it for this screen: the next game comes at the next screen
// that pops the panel up. (HideHouseAd hides and fetches again, so it pops up the next game at
// once.)
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "game/ads/HouseAdList.h"

namespace houseAds {

class AdsDownloader : public engine::Component {
  public:
    static constexpr const char* kRotationKey = "houseAdCount";

    // scene fields
    engine::Ref<engine::GameObject> houseAd;  // the panel
    bool autoShowAdWhenRedy = true;
    float maxSize = 0.9f;

    // run-time state
    bool isHouseAdready = false;
    std::string currentURL;
    std::shared_ptr<const engine::ui::Picture> AdSprite;

    // lifecycle
    void OnFirstFrame() override;

    // operations
    void Processjson(const std::string& jsonString);
    // "houseAdCount" modulo the number of games (never negative, whatever the store holds).
    [[nodiscard]] std::int32_t currentAdIndex() const;
    void ShowHouseAd();
    void HideHouseAd();
    // Hides the panel and leaves it hidden on this screen. Closed while it still pops up, the game
    // on it counts as seen: the rotation moves on as a finished pop-up would have moved it.
    void CloseHouseAd();
    void OnInstallButtonClick(const std::string& url);

  private:
    void Begin();
    void HidePanel();
    engine::Routine GetText();
    // Steps 2 to 5 of processing a list that could be read.
    void Apply(parseJSON list);
    engine::Routine GetTexture();
    engine::Routine ShowAd();
    [[nodiscard]] const gameData& CurrentGame() const;
    [[nodiscard]] std::string ListAddress() const;
    void AdvanceRotation();

    engine::RoutineHandle showing_;  // the pop-up routine while it runs
    bool popping_ = false;
};

}  // namespace houseAds
