/*
 * Stands between the window's input and the game, and paints the state of the two simulated
 * networks over the game's frame. The covering ad is looked up and laid out afresh on each call,
 * so hit tests and drawing follow the current ad and window size. Between events only press_ is
 * remembered: Pointer sets it on a press, updates it on moves and clears it on release, and Draw
 * reads it to show the button held. Button taps and Escape both end in Dismiss.
 */
#include "platform/adscreen/AdOverlay.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "platform/adscreen/AdArt.h"
#include "platform/adscreen/AdOverlayLayout.h"
#include "platform/adscreen/AdPainter.h"
#include "platform/simads/PlayerAtWindow.h"
#include "platform/simads/SimAds.h"

namespace platform::adscreen {

using gles::QuadBatch;
using gles::TextCache;

using simads::AdFormat;
using simads::SimNetworkCore;

namespace {

using OnScreen = simads::FullScreenAd;

std::optional<OnScreen> FullScreenAd(const engine::Engine& engine) {
    return simads::FullScreenAdOf(engine);
}

AdMoment MomentOf(const simads::ShowingAd& ad, double now) {
    AdMoment m;
    m.age = now - ad.startedAt;
    // Turns negative once the closing time has passed, which CountdownOver still counts as over.
    // buttonHeld stays false here, because only Draw compares the ad with press_.
    m.remaining = ad.closableAt - now;
    m.length = ad.closableAt - ad.startedAt;
    return m;
}

}  // namespace

AdOverlay::AdOverlay(engine::Engine& engine, TextCache& text, bool playerAtWindow)
    : engine_(engine), text_(text), playerAtWindow_(playerAtWindow) {}

void AdOverlay::BeginFrame() {
    // The answer of MeetPlayer is kept, so a false one is tried again on the next frame and a true
    // one ends the attempts.
    if (!playerAtWindow_ || networksSetUp_) return;
    // A player at the window meets networks that behave like the real ones: ads fill a moment
    // after they are asked for, and the player closes them.
    networksSetUp_ = simads::MeetPlayer(engine_);
}

// ---- input ----

std::optional<engine::InputEvent> AdOverlay::Filter(const engine::InputEvent& e, int width,
                                                    int height) {
    if (const auto* pointer = std::get_if<engine::PointerEvent>(&e))
        return Pointer(*pointer, width, height);
    if (const auto* finger = std::get_if<engine::FingerEvent>(&e)) {
        // A lifted finger ends what began below; the game must see it.
        if (finger->phase != engine::PointerPhase::Up && FullScreenAd(engine_)) return std::nullopt;
        return e;
    }
    // An event that is neither pointer nor finger is taken to be a key; std::get would throw on
    // another kind.
    const auto& key = std::get<engine::KeyEvent>(e);
    if (!FullScreenAd(engine_)) return e;
    if (key.key == engine::Key::Escape) Activate();
    return std::nullopt;
}

std::optional<engine::InputEvent> AdOverlay::Pointer(const engine::PointerEvent& e, int width,
                                                     int height) {
    const std::optional<OnScreen> shown = FullScreenAd(engine_);
    if (e.phase == engine::PointerPhase::Move) {
        if (!shown) return e;
        // Sliding off the button and back only switches its held look; the press itself lasts
        // until the release, which does its own hit test.
        if (press_) press_->over = OverButton(e.position, width, height);
        return std::nullopt;
    }
    if (e.phase == engine::PointerPhase::Down) {
        if (!shown) return e;
        // A press is recorded wherever it lands on the ad. Network and serial together tell which
        // ad it began on, as another may have taken its place by the release.
        press_ = Press{shown->network, shown->ad->serial, OverButton(e.position, width, height)};
        return std::nullopt;
    }
    const std::optional<Press> press = std::exchange(press_, std::nullopt);
    // An ad that came up after the press, or replaced the pressed one, is not dismissed by this
    // release. Neither is an interstitial still counting down, since it has no button and
    // OverButton is false.
    if (shown && press && press->network == shown->network && press->serial == shown->ad->serial &&
        OverButton(e.position, width, height))
        Dismiss(*shown);
    // The release always reaches the game, so that no press stays held below; a tap that began
    // on the game before the ad came up ends there as it would have, and clicks the button it was
    // meant for when released over it.
    return e;
}

bool AdOverlay::OverButton(engine::Vec2 pixel, int width, int height) const {
    const std::optional<Covering> covering = CoveringAd(width, height);
    return covering && covering->button && engine::ui::Contains(*covering->button, pixel);
}

std::optional<AdOverlay::Covering> AdOverlay::CoveringAd(int width, int height) const {
    const std::optional<OnScreen> shown = FullScreenAd(engine_);
    if (!shown) return std::nullopt;
    const AdOverlayLayout layout = LayOutAds(width, height, engine_.screen.safeArea);
    Covering covering;
    // A video offers its Skip button from the start, an interstitial its close button only once
    // the countdown is over; until then button stays empty and no tap can hit it.
    covering.video = shown->ad->format == AdFormat::Rewarded;
    if (covering.video)
        covering.button = layout.skip;
    else if (MomentOf(*shown->ad, engine_.GetTime().Now()).CountdownOver())
        covering.button = layout.close;
    return covering;
}

// Escape: the visible button's job. The network refuses to close an interstitial early.
void AdOverlay::Activate() {
    if (const std::optional<OnScreen> shown = FullScreenAd(engine_)) Dismiss(*shown);
}

void AdOverlay::Dismiss(const simads::FullScreenAd& shown) {
    if (onDismiss) onDismiss(shown.networkIndex);
    shown.network->Dismiss();
}

void AdOverlay::ShieldInput() {
    simads::ShieldGameInput(engine_);
}

// ---- drawing ----

std::vector<engine::Rect> AdOverlay::BannerRects(int width, int height) const {
    std::vector<engine::Rect> rects;
    const auto ads = simads::SimulatedAdsOf(engine_);
    if (!ads) return rects;
    const AdOverlayLayout layout = LayOutAds(width, height, engine_.screen.safeArea);
    for (const simads::BannerView* banner :
         {&ads->primary.Script().Banner(), &ads->secondary.Script().Banner()})
        if (banner->visible) rects.push_back(layout.Banner(banner->position));
    return rects;
}

void AdOverlay::Draw(QuadBatch& batch, int width, int height) {
    const auto ads = simads::SimulatedAdsOf(engine_);
    if (!ads) return;
    const simads::BannerView* banners[] = {&ads->primary.Script().Banner(),
                                           &ads->secondary.Script().Banner()};
    const std::optional<OnScreen> shown = FullScreenAd(engine_);
    // With nothing to show, it leaves before changing any GL state.
    if (!shown && !banners[0]->visible && !banners[1]->visible) return;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that blending keeps an opaque target opaque: a source alpha of
    // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, while the colour factors would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Begin(width, height);
    const AdOverlayLayout layout = LayOutAds(width, height, engine_.screen.safeArea);
    AdPainter paint(batch, text_, layout.scale);
    // Banners go first, so that a full-screen ad covers them.
    for (const simads::BannerView* banner : banners)
        if (banner->visible) DrawBanner(paint, layout, banner->position);
    if (shown) {
        AdMoment moment = MomentOf(*shown->ad, engine_.GetTime().Now());
        // The held look needs a press that began on this very ad; one left from an earlier ad does
        // not count.
        moment.buttonHeld = press_ && press_->over && press_->network == shown->network &&
                            press_->serial == shown->ad->serial;
        if (shown->ad->format == AdFormat::Rewarded)
            DrawRewardedVideo(paint, layout, moment);
        else
            DrawInterstitial(paint, layout, moment);
    }
    batch.Flush();
}

}  // namespace platform::adscreen
