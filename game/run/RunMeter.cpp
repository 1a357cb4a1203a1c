/*
 * Compares the runner's money after each frame with the amount last shown, starts one Bump routine
 * for a difference, then redraws amount and tier through Show. The first amount seen appears
 * without a bump, as there is nothing to compare it with. Show remembers what it drew, so the
 * texts and steps are rewritten only on a change. Bump runs over many frames and places the pop
 * through HeadOnCanvas; bumps_ numbers the routines so that only the newest goes on animating.
 */
#include "game/run/RunMeter.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"
#include "game/SaturatingMath.h"
#include "game/presentation/numbers/NumberFormat.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerBehaviorController.h"

namespace {

constexpr engine::Color kStepOff{1, 1, 1, 0.25f};
constexpr engine::Color kStepOn{1, 0.78f, 0.2f, 1};
constexpr engine::Color kStepStar{0.98f, 0.42f, 0.68f, 1};
constexpr engine::Color kGain{0.10f, 0.55f, 0.22f, 1};
constexpr engine::Color kLoss{0.82f, 0.10f, 0.12f, 1};

constexpr int kBumpFrames = 15;  // the meter swells and settles in a quarter of a second
constexpr float kBumpScale = 0.3f;
constexpr int kPopFrames = 42;   // the pop rises and fades in 0.7 s
constexpr float kPopRise = 140;  // reference units
constexpr float kPopAbove = 40;  // starts a little above the head

}  // namespace

const char* RunMeter::TierName(welthStatus tier) {
    switch (tier) {
        case welthStatus::Poor:
            return "STARTER";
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

std::string RunMeter::PopText(std::int32_t change) {
    if (change > 0) return "+" + std::to_string(change);
    // Widened to 64 bits before the sign flips, because negating the smallest 32-bit value would
    // overflow.
    if (change < 0) return "-" + std::to_string(-static_cast<std::int64_t>(change));
    return "";
}

void RunMeter::OnFirstFrame() {
    runner_ = GetEngine().FindObjectOfType<PlayerBehaviorController>();
}

void RunMeter::OnAfterFrame() {
    // A missing runner, camera or target counts as not running, which hides the meter and keeps
    // the lines below from using an empty runner_.
    const bool running =
        runner_ && camera && camera->IsActiveAndEnabled() && target && !GameManager::isGameOver;
    if (!body) return;
    if (body->ActiveSelf() != running) body->SetActive(running);
    if (!running) {
        if (pop && pop->Object().ActiveSelf()) pop->Object().SetActive(false);
        return;
    }
    const std::int32_t money = runner_->currentPoint;
    // Must come before Show, which overwrites shownMoney_: with 5 shown and 4 now, the change is
    // -1.
    if (shown_ && money != shownMoney_) StartRoutine(Bump(SaturatingSub(money, shownMoney_)));
    Show(money, GameManager::welthStatus);
}

void RunMeter::Show(std::int32_t money, welthStatus tier) {
    if ((!shown_ || money != shownMoney_) && moneyText) moneyText->text = FormatAmount(money);
    shownMoney_ = money;
    shown_ = true;
    const int level = static_cast<int>(tier);
    // shownTier_ starts at -1, which is no tier, so the first call draws the name and steps even
    // for Poor.
    if (level == shownTier_) return;
    shownTier_ = level;
    if (tierText) tierText->text = TierName(tier);
    for (int i = 0; i < kSteps; ++i) {
        const engine::Ref<engine::ui::Image>& step = steps[static_cast<std::size_t>(i)];
        if (!step) continue;
        // The tier's number is the count of lit steps: Poor (0) lights none, Normal (2) the first
        // two, Bling (6) all six.
        const bool reached = i < level;
        step->color = !reached ? kStepOff : (i + 1 == 2 || i + 1 == 5 ? kStepStar : kStepOn);
    }
}

// The point above the runner's head through the run camera, in the canvas's reference units from
// its bottom left; false when the head is behind the camera.
bool RunMeter::HeadOnCanvas(engine::Vec2& at) const {
    engine::GameObject* canvas = engine::ui::CanvasOf(Object());
    if (!canvas || !camera || !target) return false;
    const engine::Screen& screen = GetEngine().screen;
    const engine::Vec3 head = target->GetTransform().Position() + engine::Vec3{0, headHeight, 0};
    const engine::Vec3 seen = camera->GetTransform().InverseTransformPoint(head);
    // Tested before the divisions by seen.z, which would blow up near zero and mirror a point
    // behind the camera; `at` is left unset.
    if (seen.z <= camera->nearClip) return false;
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    // Perspective projection to -1..1, then to pixels, then by the canvas scale to reference
    // units. With a 90 degree field of view f is 1, so a point 1 up and 10 ahead has ndcY 0.1 and
    // lands at 1056 of 1920 pixels.
    const float f = 1.0f / std::tan(camera->fieldOfView * engine::kDeg2Rad / 2);
    const float aspect = height > 0 ? width / height : 1;
    const float ndcX = seen.x * f / aspect / seen.z;
    const float ndcY = seen.y * f / seen.z;
    const float scale = engine::ui::CanvasScaleOf(*canvas, screen);
    at = {(ndcX + 1) / 2 * width / scale, (ndcY + 1) / 2 * height / scale};
    return true;
}

// 1. The meter swells and settles. 2. Meanwhile the pop rises from the head and fades.
engine::Routine RunMeter::Bump(std::int32_t change) {
    // Taking a new number makes an older routine leave its loop when it next resumes and return
    // without touching the scale or the pop, which now belong to this one.
    const int mine = ++bumps_;
    if (change > 0 && gainBurst) gainBurst->Play();
    if (change < 0 && snip) {
        if (runner_) snip->startColor = runner_->CurrenthairColor;
        snip->Play();
    }
    if (pop) {
        pop->text = PopText(change);
        pop->color = change > 0 ? kGain : kLoss;
    }
    // The end frame is included so that t reaches 1 and the pop is fully faded before it is
    // hidden.
    for (int frame = 0; frame <= kPopFrames && mine == bumps_; ++frame) {
        const float t = static_cast<float>(frame) / kPopFrames;
        if (body) {
            // Half a sine wave: scale 1 at frame 0, about 1.3 at frame 7, and back to 1 from frame
            // 15 on.
            const float b = frame < kBumpFrames
                                ? 1 + kBumpScale * std::sin(180.0f * engine::kDeg2Rad *
                                                            static_cast<float>(frame) / kBumpFrames)
                                : 1;
            body->GetTransform().SetLocalScale({b, b, 1});
        }
        engine::Vec2 head;
        if (pop && HeadOnCanvas(head)) {
            auto* rect = pop->Object().GetComponent<engine::ui::RectTransform>();
            // HeadOnCanvas measures from the bottom left, so the anchors must sit in that corner
            // for the position to match.
            rect->anchorMin = rect->anchorMax = {0, 0};
            rect->anchoredPosition = {head.x, head.y + kPopAbove + kPopRise * t};
            // The square keeps the pop readable early: halfway through, alpha is still 0.75.
            pop->color.a = 1 - t * t;
            pop->Object().SetActive(!GameManager::isGameOver);
        }
        co_await engine::NextFrame{};
    }
    if (mine != bumps_) co_return;
    if (body) body->GetTransform().SetLocalScale({1, 1, 1});
    if (pop) pop->Object().SetActive(false);
}
