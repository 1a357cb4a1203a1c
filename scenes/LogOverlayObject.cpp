#include "scenes/LogOverlayObject.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/SaveReplayButton.h"
#include "game/presentation/diagnostics/LogOverlayToggle.h"
#include "game/presentation/diagnostics/ShowDebugTextInUI.h"

namespace scenes {
namespace {

constexpr int kAboveEveryScreen = 1000;  // sort order: over the screens, their panels and cards
constexpr int kLines = 4;
constexpr float kFontSize = 30;
constexpr float kMargin = 16;
// Room for each message to wrap once on a portrait screen.
constexpr float kStripHeight = kFontSize * 1.25f * kLines * 2;
constexpr float kSaveWidth = 260;
constexpr float kSaveHeight = 64;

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

    // SAVE REPLAY in the strip's top right corner: the session so far, kept for a bug report.
    engine::GameObject& save = e.CreateObject("SaveReplay", &strip);
    auto& corner = save.AddComponent<engine::ui::RectTransform>();
    corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
    corner.anchoredPosition = {-kMargin, kSaveHeight + kMargin};
    corner.sizeDelta = {kSaveWidth, kSaveHeight};
    auto& saveImage = save.AddComponent<engine::ui::Image>();
    saveImage.color = {0.35f, 0.25f, 0.55f, 0.95f};
    saveImage.rounded = true;
    auto& saver = save.AddComponent<SaveReplayButton>();
    auto& saveButton = save.AddComponent<engine::ui::Button>();
    saveButton.BindInScene(ENGINE_BIND(&saver, SaveReplayButton::OnSaveReplay));
    engine::GameObject& saveText = e.CreateObject("Label", &save);
    auto& saveRect = saveText.AddComponent<engine::ui::RectTransform>();
    saveRect.anchorMin = {0, 0};
    saveRect.anchorMax = {1, 1};
    saveRect.sizeDelta = {0, 0};
    auto& saveLabel = saveText.AddComponent<engine::ui::Text>();
    saveLabel.text = "SAVE REPLAY";
    saveLabel.fontSize = kFontSize;
    saveLabel.color = {1, 1, 1, 1};

    auto& toggle = root.AddComponent<LogOverlayToggle>();
    toggle.label = label;
    toggle.backing = backing;
    toggle.saveReplay = saveButton;
    toggle.SetShown(false);
    e.DontDestroyOnLoad(root);
    return toggle;
}

}  // namespace scenes
