/*
 * Turns the screen's safe area, less the pixel margins, into anchors for each canvas's panel. All
 * live canvases register in one shared list, and the first of them compares the screen each frame
 * with the shared last values, then refits the panels or raises the event. Separately, each canvas
 * runs a routine that sets its banner margin and refits itself.
 */
#include "game/presentation/layout/CanvasHelper.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/ads/AdManager.h"

namespace {

// Exact comparison is enough: the stored rectangle is a plain copy of the screen's, not a computed
// one.
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void CanvasHelper::OnCreated() {
    if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
    canvas = GetComponent<engine::ui::Canvas>();
    if (!safeAreaTransform)
        if (engine::GameObject* child = Object().FindChild("SafeArea"))
            safeAreaTransform = child->GetComponent<engine::ui::RectTransform>();
    // The last values are shared, so only the first canvas sets them; a later one doing so could
    // hide a change not yet announced.
    if (!screenChangeVarsInitialized) {
        const engine::Screen& screen = GetEngine().screen;
        lastOrientation = screen.orientation;
        lastResolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
        lastSafeArea = screen.safeArea;
        screenChangeVarsInitialized = true;
    }
    ApplySafeArea();
}

void CanvasHelper::OnFirstFrame() {
    StartRoutine(KeepBannerStrip());
}

void CanvasHelper::OnFrame() {
    // One watcher keeps the event from being raised once per canvas. When the first canvas leaves
    // the list, the next one takes over.
    if (!helpers.empty() && helpers.front() == this) WatchScreen();
}

void CanvasHelper::OnDestroyed() {
    Leave();
}

void CanvasHelper::Leave() {
    std::erase(helpers, this);
}

void CanvasHelper::SetPixelsAccordingToBanner(float top, float bottom) {
    pixMax = {0, top};
    pixMin = {0, bottom};
    ApplySafeArea();
}

void CanvasHelper::ApplySafeArea() {
    if (!safeAreaTransform) return;
    const engine::Screen& screen = GetEngine().screen;
    const engine::Rect& s = screen.safeArea;
    // On a 1000 by 2000 screen with a safe area from y 100, 1800 high, and a top margin of 120,
    // low.y is 100 and high.y is 1780, giving vertical anchors of 0.05 and 0.89.
    const engine::Vec2 low{s.x + pixMin.x, s.y + pixMin.y};
    const engine::Vec2 high{s.x + s.width - pixMax.x, s.y + s.height - pixMax.y};
    // A screen-space canvas covers the whole screen: its pixel rectangle is the screen's.
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    if (w <= 0 || h <= 0) return;  // no pixels yet: nothing to fit
    safeAreaTransform->anchorMin = {low.x / w, low.y / h};
    safeAreaTransform->anchorMax = {high.x / w, high.y / h};
}

engine::Routine CanvasHelper::KeepBannerStrip() {
    co_await engine::NextFrame{};
    manager = AdManager::Instance();
    for (;;) {
        pixMax.y = kBannerStrip;
        pixMin.y = 0;
        ApplySafeArea();
        co_await engine::WaitSeconds{kBannerRefresh};
    }
}

void CanvasHelper::WatchScreen() {
    const engine::Screen& screen = GetEngine().screen;
    if (GetEngine().input.isMobile && screen.orientation != lastOrientation) OrientationChanged();
    if (!SameRect(screen.safeArea, lastSafeArea)) SafeAreaChanged();
    const engine::Vec2 resolution{static_cast<float>(screen.width),
                                  static_cast<float>(screen.height)};
    if (resolution.x != lastResolution.x || resolution.y != lastResolution.y) ResolutionChanged();
}

void CanvasHelper::OrientationChanged() {
    const engine::Screen& screen = GetEngine().screen;
    lastOrientation = screen.orientation;
    // Storing the resolution here too keeps WatchScreen's later size check from raising the event
    // a second time for the same rotation.
    lastResolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    OnResolutionOrOrientationChanged.Raise();
}

void CanvasHelper::SafeAreaChanged() {
    lastSafeArea = GetEngine().screen.safeArea;
    // Over a copy: the list must not change under the loop.
    const std::vector<CanvasHelper*> all = helpers;
    for (CanvasHelper* helper : all) helper->ApplySafeArea();
}

void CanvasHelper::ResolutionChanged() {
    const engine::Screen& screen = GetEngine().screen;
    lastResolution = {static_cast<float>(screen.width), static_cast<float>(screen.height)};
    OnResolutionOrOrientationChanged.Raise();
}
