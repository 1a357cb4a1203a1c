#pragma once
// Fits each canvas's safe-area panel to the part of the screen no notch or rounded corner covers,
// less a strip at the top kept free for the banner ad, and watches the screen: a new safe area
// refits every canvas at once, and a new orientation or resolution (a window resize is one) is
// announced to whoever listens.
//
// The panel is the scene's safeAreaTransform, or else the direct child named "SafeArea". Its
// anchors become fractions of the canvas, so everything inside it follows without a layout pass.
// The banner strip is set again every 2 seconds, so a margin set through
// SetPixelsAccordingToBanner lasts until the next tick.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

class AdManager;

class CanvasHelper : public engine::Component {
  public:
    static constexpr float kBannerStrip = 120;     // pixels kept free at the top
    static constexpr double kBannerRefresh = 2.0;  // seconds between strip refreshes

    // scene fields
    engine::Ref<engine::ui::RectTransform> safeAreaTransform;
    engine::Vec2 pixMax{};  // taken off the safe area at its right (x) and top (y)
    engine::Vec2 pixMin{};  // added to the safe area at its left (x) and bottom (y)

    // shared by every canvas
    static inline std::vector<CanvasHelper*> helpers;  // live ones, in creation order
    static inline engine::Event<> OnResolutionOrOrientationChanged;
    static inline bool screenChangeVarsInitialized = false;
    static inline engine::ScreenOrientation lastOrientation =
        engine::ScreenOrientation::LandscapeLeft;
    static inline engine::Vec2 lastResolution{};
    static inline engine::Rect lastSafeArea{};

    // lifecycle
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // operations
    void SetPixelsAccordingToBanner(float top, float bottom);
    void ApplySafeArea();

  private:
    engine::Routine KeepBannerStrip();
    void WatchScreen();
    void OrientationChanged();
    void ResolutionChanged();
    void SafeAreaChanged();
    void Leave();

    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<AdManager> manager;
};
