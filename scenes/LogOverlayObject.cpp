#include "scenes/LogOverlayObject.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/LogOverlayToggle.h"
#include "game/presentation/ShowDebugTextInUI.h"

namespace scenes {
namespace {

constexpr int kAboveEveryScreen = 1000;  // sort order: over the screens, their panels and cards
constexpr int kLines = 6;
constexpr float kFontSize = 30;
constexpr float kLineHeight = kFontSize * 1.25f;

}  // namespace

LogOverlayToggle& BuildLogOverlay(engine::Engine& e) {
    if (auto* built = e.FindObjectOfType<LogOverlayToggle>(true)) return *built;
    engine::GameObject& root = e.CreateObject("LogOverlay");
    auto& frame = root.AddComponent<engine::ui::RectTransform>();
    frame.anchorMin = {0, 0};
    frame.anchorMax = {1, 1};
    frame.sizeDelta = {0, 0};
    root.AddComponent<engine::ui::Canvas>().sortOrder = kAboveEveryScreen;

    // A strip along the bottom edge, where no screen keeps a button the log would cover.
    engine::GameObject& strip = e.CreateObject("LogText", &root);
    auto& rect = strip.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 12};
    rect.sizeDelta = {-24, kLineHeight * kLines};
    auto& label = strip.AddComponent<engine::ui::Text>();
    label.fontSize = kFontSize;
    label.align = engine::ui::TextAlign::Left;
    label.bold = false;
    label.color = {1, 1, 0.85f, 1};
    strip.AddComponent<ShowDebugTextInUI>().maxLines = kLines;

    auto& toggle = root.AddComponent<LogOverlayToggle>();
    toggle.label = label;
    toggle.SetShown(false);
    e.DontDestroyOnLoad(root);
    return toggle;
}

}  // namespace scenes
