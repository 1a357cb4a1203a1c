/*
 * Drives three placements of the network that Network() looks up through the engine on each call,
 * so no pointer to it is kept. The first frame copies the ids, reports consent, initializes the
 * network and then binds the handlers. A banner request sets bannerWanted_ and starts a
 * once-a-second routine, which ends when a banner is available or CloseBanner has cleared the
 * flag. The handlers feed back into this state: a report on the banner placement clears
 * BannnerRequested, which lets the routine ask again, and a reward raises canGiveReward.
 */
#include "game/ads/PrimaryAdsCaller.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/ads/AdManager.h"
#include "game/ads/TrimmedText.h"
#include "game/playerdata/Settings.h"

using engine::BoolText;
using engine::Log;
using engine::ads::BannerPosition;
using engine::ads::BannerSize;

// ---- lifecycle ----

void PrimaryAdsCaller::OnFirstFrame() {
    const AdManager& coordinator = *AdManager::Instance();
    // Trimmed because the handlers compare these ids exactly with the placement the network
    // reports; a stray space would make every comparison fail.
    appID = TrimmedText(coordinator.androidAppID);
    BannerPId = TrimmedText(coordinator.BannerPlacement);
    InterstitialPId = TrimmedText(coordinator.InterstitialPlacement);
    RVPId = TrimmedText(coordinator.RewardedPlacement);

    engine::ads::PrimaryAdNetwork& network = Network();
    // Consent and the opt-out setting go in ahead of Initialize, so the network starts with the
    // player's answer.
    ReportPrivacyConsent();
    [[maybe_unused]] const auto consent = network.GetPrivacyConsent();
    network.SetHardwareIdOptOut(false);
    network.Initialize(appID);
    Log::Info(std::string("Is sound enabled:") + BoolText(network.IsSoundEnabled()));
    initializeEventHandlers();
}

// The network hears the player's own answer: before the consent screen has been met, nothing is
// stored and that counts as no consent.
void PrimaryAdsCaller::ReportPrivacyConsent() {
    using engine::ads::PrivacyConsent;
    Network().SetPrivacyConsent(Settings::isCCPA_GDPR() ? PrivacyConsent::Accepted
                                                        : PrivacyConsent::Denied);
}

// The network outlives this adapter; its event lists must not keep calling into it.
void PrimaryAdsCaller::OnDestroyed() {
    if (handlersRegistered_) ForEachHandler(false);
}

engine::ads::PrimaryAdNetwork& PrimaryAdsCaller::Network() const {
    return GetEngine().device.ads.Primary();
}

// ---- full-screen placements ----

bool PrimaryAdsCaller::isAdvertAvailable(const std::string& placementID) const {
    return Network().IsAdvertAvailable(placementID);
}

bool PrimaryAdsCaller::IsInterstitialReady() const {
    return isAdvertAvailable(InterstitialPId);
}

void PrimaryAdsCaller::RequestInterstitial() {
    LoadUnlessAvailable(InterstitialPId);
}

void PrimaryAdsCaller::ShowInterstitial() {
    PlayIfAvailable(InterstitialPId);
}

bool PrimaryAdsCaller::IsRewardedVideoReady() const {
    return isAdvertAvailable(RVPId);
}

void PrimaryAdsCaller::RequestRewardedVideo() {
    LoadUnlessAvailable(RVPId);
}

void PrimaryAdsCaller::ShowRewardedVideo() {
    PlayIfAvailable(RVPId);
}

// No pending load is remembered here: a second call before the advert arrives sends a second
// LoadAdvert.
void PrimaryAdsCaller::LoadUnlessAvailable(const std::string& placementID) {
    if (!isAdvertAvailable(placementID)) Network().LoadAdvert(placementID);
}

// With nothing available this returns silently and starts no load.
void PrimaryAdsCaller::PlayIfAvailable(const std::string& placementID) {
    if (isAdvertAvailable(placementID)) Network().PlayAdvert(placementID);
}

// ---- banner ----

void PrimaryAdsCaller::RequestShowBanner() {
    StartBannerLoop(BannerPosition::TopCenter);
}

void PrimaryAdsCaller::LoadandShowBannerBottom() {
    StartBannerLoop(BannerPosition::BottomCenter);
}

// While a loop runs, further requests are ignored whatever their position.
void PrimaryAdsCaller::StartBannerLoop(BannerPosition adPosition) {
    // Set before the routine starts, because its first pass gives up when the flag is false. Set
    // also while a loop runs, so a close and a new request within the same one-second wait keep
    // that loop going.
    bannerWanted_ = true;
    if (!isRequestRunning) StartRoutine(LoadAndShowbanner(adPosition));
}

// Runs until a banner is loaded and shown; a failure report makes it ask again a second later.
engine::Routine PrimaryAdsCaller::LoadAndShowbanner(BannerPosition adPosition) {
    isRequestRunning = true;
    LoadBanner(adPosition);
    while (true) {
        // Closed meanwhile by a screen that shows no banner: it stays closed until one is asked.
        if (!bannerWanted_) {
            isRequestRunning = false;
            co_return;
        }
        // Tested before asking again: a success report clears BannnerRequested too, and the other
        // order would request a banner that is already there.
        if (isBannerLoaded()) {
            ShowBanner();
            isRequestRunning = false;
            co_return;
        }
        // While a request is pending the loop only polls. If a failure is reported 0.4 seconds
        // after the request, the pass at about one second finds the flag cleared and asks again.
        if (!BannnerRequested) LoadBanner(adPosition);
        co_await engine::WaitSeconds{1};
    }
}

void PrimaryAdsCaller::LoadBanner(BannerPosition adPosition) {
    // Raised before the call, so that a report arriving during it can still clear the flag; raised
    // afterwards, it could stay set and stop the retries.
    BannnerRequested = true;
    Network().LoadBanner(BannerPId, BannerSize::Standard, adPosition);
}

void PrimaryAdsCaller::LoadBannerTop() {
    Log::Info("Called_Load");
    LoadBanner(BannerPosition::TopCenter);
}

void PrimaryAdsCaller::LoadBannerBottom() {
    Log::Info("Called_Load");
    LoadBanner(BannerPosition::BottomCenter);
}

bool PrimaryAdsCaller::isBannerLoaded() const {
    const bool loaded = Network().IsBannerAvailable(BannerPId, BannerSize::Standard);
    // Written whole, not built: the poll runs once a second all game long.
    Log::Info(loaded ? "isBannerLoaded True" : "isBannerLoaded False");
    return loaded;
}

void PrimaryAdsCaller::ShowBanner() {
    Log::Info("Called_Show");
    if (isBannerLoaded()) Network().ShowBanner(BannerPId);
}

void PrimaryAdsCaller::CloseBanner() {
    // A running loop notices this on its next pass, up to about a second later.
    bannerWanted_ = false;
    Network().CloseBanner(BannerPId);
}

// ---- network events ----

// Registering twice would log every event twice; once is enough.
void PrimaryAdsCaller::initializeEventHandlers() {
    if (handlersRegistered_) return;
    ForEachHandler(true);
    handlersRegistered_ = true;
}

// One list serves both directions, so a handler added here is also removed on destruction. Removal
// builds each binding afresh from the same method and object.
void PrimaryAdsCaller::ForEachHandler(bool registering) {
    engine::ads::PrimaryAdEvents& events = Network().Events();
    const auto apply = [registering](auto& event, auto callback) {
        if (registering)
            event.Register(std::move(callback));
        else
            event.Deregister(callback);
    };
    apply(events.adStarted, engine::Bind<&PrimaryAdsCaller::OnAdStarted>(this));
    apply(events.adFinished, engine::Bind<&PrimaryAdsCaller::OnAdFinished>(this));
    apply(events.playableStateChanged, engine::Bind<&PrimaryAdsCaller::OnAdPlayableChanged>(this));
    apply(events.initialized, engine::Bind<&PrimaryAdsCaller::OnInitialized>(this));
    apply(events.clicked, engine::Bind<&PrimaryAdsCaller::OnAdClicked>(this));
    apply(events.rewarded, engine::Bind<&PrimaryAdsCaller::OnAdRewarded>(this));
    apply(events.adEnded, engine::Bind<&PrimaryAdsCaller::OnAdEnded>(this));
}

void PrimaryAdsCaller::OnAdStarted(const std::string& placement) {
    Log::Info("Ad " + placement + " is starting!  Pause your game  animation or sound here.");
}

void PrimaryAdsCaller::OnAdFinished(const std::string& placement, bool clicked,
                                    bool completedView) {
    Log::Info("Ad finished - placementID " + placement + ", was call to action clicked:" +
              BoolText(clicked) + ", is completed view:" + BoolText(completedView));
}

void PrimaryAdsCaller::OnAdPlayableChanged(const std::string& placement, bool playable) {
    // Cleared whether playable is true or false: either way the request has been answered.
    if (placement == BannerPId) BannnerRequested = false;
    Log::Info("Ad's playable state has been changed! placementID " + placement +
              ". Now: " + BoolText(playable));
}

void PrimaryAdsCaller::OnInitialized() {
    Log::Info("SDK initialized");
}

void PrimaryAdsCaller::OnAdClicked(const std::string& placement) {
    Log::Info("onClick - Log: " + placement);
}

void PrimaryAdsCaller::OnAdRewarded(const std::string& placement) {
    // A flag, not a count: two rewards before it is cleared read as one.
    if (placement == RVPId) canGiveReward = true;
    Log::Info("onAdRewardedEvent - Log: " + placement);
}

void PrimaryAdsCaller::OnAdEnded(const std::string& placement) {
    Log::Info("onAdEnd - Log: " + placement);
}
