/*
 * Keeps a badge of money and tier over the runner's head. OnFirstFrame finds the runner; from then
 * on OnAfterFrame decides whether the badge shows, refreshes it through Show and moves it through
 * Place. The camera and target are set from outside, and the badge stays hidden until both are
 * there. Only the child body is switched off, so this component keeps running and can show it
 * again.
 */
#include "scenes/game/hud/RunMeter.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "game/presentation/NumberFormat.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerBehaviorController.h"

namespace scenes::game::hud {
namespace {

constexpr engine::Color kStepOff{1, 1, 1, 0.25f};
constexpr engine::Color kStepOn{1, 0.78f, 0.2f, 1};
constexpr engine::Color kStepStar{0.98f, 0.42f, 0.68f, 1};

}  // namespace

// A value outside the listed tiers gives an empty string.
const char* RunMeter::TierName(welthStatus tier) {
    switch (tier) {
        case welthStatus::Poor:
            return "POOR";
        case welthStatus::BelowNormal:
            return "GETTING BY";
        case welthStatus::Normal:
            return "NORMAL";
        case welthStatus::BelewRich:
            return "WELL OFF";
        case welthStatus::Rich:
            return "RICH";
        case welthStatus::Business:
            return "BUSINESS";
        case welthStatus::Bling:
            return "BLING";
    }
    return "";
}

void RunMeter::OnFirstFrame() {
    runner_ = GetEngine().FindObjectOfType<PlayerBehaviorController>();
}

void RunMeter::OnAfterFrame() {
    const bool running =
        runner_ && camera && camera->IsActiveAndEnabled() && target && !GameManager::isGameOver;
    if (!body) return;
    if (body->ActiveSelf() != running) body->SetActive(running);
    if (!running) return;
    Show(runner_->currentPoint, GameManager::welthStatus);
    Place();
}

void RunMeter::Show(std::int32_t money, welthStatus tier) {
    // The stored amount starts at -1, so a first amount of 0 is still written. Later frames format
    // the text only when the amount changes.
    if (money != shownMoney_ && moneyText) {
        moneyText->text = FormatAmount(money);
        shownMoney_ = money;
    }
    const int level = static_cast<int>(tier);
    if (level == shownTier_) return;
    shownTier_ = level;
    if (tierText) tierText->text = TierName(tier);
    // Level 3 lights the first three steps, the second of them in the star colour, and leaves the
    // other three faint.
    for (int i = 0; i < kSteps; ++i) {
        const engine::Ref<engine::ui::Image>& step = steps[static_cast<std::size_t>(i)];
        if (!step) continue;
        const bool reached = i < level;
        step->color = !reached ? kStepOff : (i + 1 == 2 || i + 1 == 5 ? kStepStar : kStepOn);
    }
}

// The point above the runner's head through the run camera, in the canvas's reference units.
void RunMeter::Place() {
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::GameObject* canvas = engine::ui::CanvasOf(Object());
    if (!rect || !canvas) return;
    const engine::Screen& screen = GetEngine().screen;
    const engine::Vec3 head = target->GetTransform().Position() + engine::Vec3{0, headHeight, 0};
    const engine::Vec3 seen = camera->GetTransform().InverseTransformPoint(head);
    // A point at or behind the near plane has no usable projection, since the divisions by depth
    // below would blow up or mirror it. The badge then keeps its last position.
    if (seen.z <= camera->nearClip) return;
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    // Perspective scale from the vertical field of view: 60 degrees gives about 1.73. Dividing by
    // depth then puts the visible range at -1 to 1 on both axes.
    const float f = 1.0f / std::tan(camera->fieldOfView * engine::kDeg2Rad / 2);
    const float aspect = height > 0 ? width / height : 1;
    const float ndcX = seen.x * f / aspect / seen.z;
    const float ndcY = seen.y * f / seen.z;
    const float scale = engine::ui::CanvasScaleOf(*canvas, screen);
    // Anchored to the bottom left corner, the position counts from there. On a screen 1080 wide at
    // scale 1, ndcX of -1, 0 and 1 become 0, 540 and 1080; dividing by the scale turns pixels into
    // canvas units.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->anchoredPosition = {(ndcX + 1) / 2 * width / scale, (ndcY + 1) / 2 * height / scale};
}

}  // namespace scenes::game::hud
