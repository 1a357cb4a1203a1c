/*
 * Leads from a list of games to a panel on screen: Begin takes the held list or fetches one, Apply
 * stores it, GetTexture downloads the current game's picture, and ShowAd animates the panel and
 * wires its install button. These steps share GameManager::JsonData and a rotation count kept
 * through PlayerInfo. A pop-up moves that count on at its end in ShowAd, or in CloseHouseAd when
 * it is cut short; popping_ tells the two cases apart.
 */
#include "game/ads/AdsDownloader.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/net/WebAddress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/DocumentFetch.h"
#include "game/playerdata/PlayerInfo.h"
#include "game/run/GameManager.h"
#include "game/services/ConfigKeys.h"

namespace houseAds {
namespace {

constexpr float kGrowStep = 0.1f;
constexpr float kGrowPast = 1.5f;
constexpr float kSettleAt = 1.0f;
constexpr double kSettlePause = 0.1;
constexpr double kOneMillisecond = 0.001;

std::string Lower(std::string s) {
    // The character goes in as unsigned char because std::tolower is undefined for most negative
    // values, which a plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void AdsDownloader::OnFirstFrame() {
    Begin();
}

void AdsDownloader::Begin() {
    HidePanel();
    if (const auto& list = GameManager::JsonData) {
        if (!list->games.empty()) StartRoutine(GetTexture());
        return;
    }
    StartRoutine(GetText());
}

void AdsDownloader::HidePanel() {
    houseAd->GetTransform().SetLocalScale(0);
    houseAd->SetActive(false);
}

std::string AdsDownloader::ListAddress() const {
    namespace keys = game_config::keys;
    const engine::Device& device = GetEngine().device;
    const std::string id = Lower(device.app.identifier);
    if (id.find("talvexa") != std::string::npos)
        return device.config.Get(keys::kHouseAdsUrlTalvexa);
    if (id.find("quorin") != std::string::npos) return device.config.Get(keys::kHouseAdsUrlQuorin);
    return device.config.Get(keys::kHouseAdsUrl);
}

engine::Routine AdsDownloader::GetText() {
    FetchedDocument<parseJSON> list;
    co_await FetchDocument(ListAddress(), list);
    // An unreadable list changes nothing and is not worth a line in the log; nor is an error
    // raised while it is processed.
    if (!list.result || !list.result->value) co_return;
    try {
        Apply(std::move(*list.result->value));
    } catch (const std::exception&) {
    }
}

void AdsDownloader::Processjson(const std::string& jsonString) {
    std::optional<parseJSON> list = ParseHouseAdList(jsonString);
    if (list) Apply(std::move(*list));  // unreadable: what was held stays
}

void AdsDownloader::Apply(parseJSON list) {
    GameManager::JsonData = std::make_shared<parseJSON>(std::move(list));
    const parseJSON& held = *GameManager::JsonData;
    // The list is already held here, so one with another id or no games replaces the earlier list
    // but starts no picture download.
    if (held.id != "1") return;
    if (held.games.empty()) return;
    if (CurrentGame().gameName == GetEngine().device.app.identifier) AdvanceRotation();
    StartRoutine(GetTexture());
}

std::int32_t AdsDownloader::currentAdIndex() const {
    const auto& list = GameManager::JsonData;
    const auto count = list ? static_cast<std::int64_t>(list->games.size()) : 0;
    if (count == 0) return 0;
    const std::int64_t stored = PlayerInfo::GetInt(kRotationKey, 0);
    // The second modulo lifts a negative remainder: with 3 games, a stored -1 gives -1, then 2,
    // while a stored 7 gives 1. The 64-bit type keeps the addition from overflowing.
    return static_cast<std::int32_t>(((stored % count) + count) % count);
}

const gameData& AdsDownloader::CurrentGame() const {
    if (!GameManager::JsonData) throw engine::NullReferenceError("No house-ad list is held.");
    return engine::At(GameManager::JsonData->games, currentAdIndex());
}

engine::Routine AdsDownloader::GetTexture() {
    namespace net = engine::net;
    // Copied, not referenced: another list may replace GameManager::JsonData while the picture
    // downloads, and the link must still belong to that picture.
    const gameData game = CurrentGame();
    const net::WebRequestHandle request =
        GetEngine().device.Web().GetPicture(game.gameImageURL, net::UrlOrigin::Document);
    co_await engine::WaitFor(request);
    if (request->Failed() || !request->Picture()) {
        engine::Log::Info(request->Error());
        co_return;
    }
    AdSprite = request->Picture();
    isHouseAdready = true;
    currentURL = game.gameURL;
    if (autoShowAdWhenRedy) ShowHouseAd();
}

void AdsDownloader::ShowHouseAd() {
    if (isHouseAdready) showing_ = StartRoutine(ShowAd());
}

void AdsDownloader::HideHouseAd() {
    if (!isHouseAdready || houseAd->ActiveSelf()) Begin();
}

void AdsDownloader::CloseHouseAd() {
    // Stopping the routine means its own AdvanceRotation is never reached, so the step is made
    // here. After a finished pop-up popping_ is false and the count is not moved twice.
    if (popping_) {
        StopRoutine(showing_);
        popping_ = false;
        AdvanceRotation();
    }
    HidePanel();
}

void AdsDownloader::AdvanceRotation() {
    // Stored without wrapping, since currentAdIndex() wraps on reading: with 3 games, index 2
    // stores 3, which reads as 0.
    PlayerInfo::SetInt(kRotationKey, currentAdIndex() + 1);
}

void AdsDownloader::OnInstallButtonClick(const std::string& url) {
    // The link comes from a downloaded list: a store page on the web, never a local file.
    if (!engine::net::IsWebAddress(url)) {
        engine::Log::Warning("Not opening " + url + ": a house ad's link must be http or https");
        return;
    }
    GetEngine().device.Urls().Open(url);
}

engine::Routine AdsDownloader::ShowAd() {
    engine::GameObject& panel = *houseAd;
    popping_ = true;
    panel.GetComponent<engine::ui::Image>()->sprite = AdSprite;
    if (auto* name = panel.Child(0).GetComponentInChildren<engine::ui::Text>(true))
        name->text = CurrentGame().gameName;
    panel.SetActive(true);
    float size = 0;
    auto scaleX = [&] { return panel.GetTransform().LocalScale().x; };
    // Grows in tenths to the first scale above 1.5; the next loop shrinks it to the first below
    // 1.0. Both tests read the scale back from the transform.
    while (scaleX() <= kGrowPast) {
        size += kGrowStep;
        panel.GetTransform().SetLocalScale(size);
        co_await engine::WaitSeconds{kOneMillisecond};
    }
    while (scaleX() >= kSettleAt) {
        size -= kGrowStep;
        panel.GetTransform().SetLocalScale(size);
        co_await engine::WaitSeconds{kOneMillisecond};
    }
    co_await engine::WaitSeconds{kSettlePause};
    panel.GetTransform().SetLocalScale(maxSize);
    auto* install = panel.Child(1).GetComponentInChildren<engine::ui::Button>(true);
    if (!install) throw engine::NullReferenceError("The house-ad panel has no install button.");
    // The same button serves each pop-up on this screen; without the removal one press would also
    // open the links of earlier games.
    install->RemoveAllListeners();
    install->AddListener(engine::Callback<>::Lambda(
        [this, url = currentURL] { OnInstallButtonClick(url); }, this, "OnInstallButtonClick"));
    popping_ = false;
    AdvanceRotation();
    engine::Log::Info("showing Texture");
}

}  // namespace houseAds
