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
constexpr int kLines = 4;
constexpr float kFontSize = 30;
constexpr float kMargin = 16;
// Room for each message to wrap once on a portrait screen.
constexpr float kStripHeight = kFontSize * 1.25f * kLines * 2;

}  // namespace

LogOverlayToggle& BuildLogOverlay(engine::Engine& e) {
    if (auto* built = e.FindObjectOfType<LogOverlayToggle>(true)) return *built;
    engine::GameObject& root = e.CreateObject("LogOverlay");
    auto& frame = root.AddComponent<engine::ui::RectTransform>();
    frame.anchorMin = {0, 0};
    frame.anchorMax = {1, 1};
    frame.sizeDelta = {0, 0};
    root.AddComponent<engine::ui::Canvas>().sortOrder = kAboveEveryScreen;

    // A dark strip along the bottom edge, so the lines read over any screen. While shown it takes
    // the touches on it: a press on what lies under it needs the log hidden first.
    engine::GameObject& strip = e.CreateObject("LogStrip", &root);
    auto& rect = strip.AddComponent<engine::ui::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, kStripHeight};
    auto& backing = strip.AddComponent<engine::ui::Image>();
    backing.color = {0, 0, 0, 0.6f};

    engine::GameObject& lines = e.CreateObject("LogText", &strip);
    auto& inset = lines.AddComponent<engine::ui::RectTransform>();
    inset.anchorMin = {0, 0};
    inset.anchorMax = {1, 1};
    inset.sizeDelta = {-2 * kMargin, -2 * kMargin};
    auto& label = lines.AddComponent<engine::ui::Text>();
    label.fontSize = kFontSize;
    label.align = engine::ui::TextAlign::Left;
    label.bold = false;
    label.color = {1, 1, 0.85f, 1};
    lines.AddComponent<ShowDebugTextInUI>().maxLines = kLines;

    auto& toggle = root.AddComponent<LogOverlayToggle>();
    toggle.label = label;
    toggle.backing = backing;
    toggle.SetShown(false);
    e.DontDestroyOnLoad(root);
    return toggle;
}

}  // namespace scenes
