#include "game/run/RunOutcome.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "game/run/GameManager.h"

namespace {

constexpr int kHitFrames = 24;  // 0.4 s at 60 frames a second
constexpr float kKnockBack = 0.7f;
constexpr float kTipOver = -35;  // degrees about the runner's side axis
constexpr float kShake = 0.12f;  // world units
constexpr float kFlashAlpha = 0.5f;
constexpr int kHeadlineFrames = 24;      // its drop, 0.4 s
constexpr float kHeadlineDrop = 260;     // reference units it falls from
constexpr float kBackAway = 0.5f;        // world units a second the camera backs away ...
constexpr float kRise = 0.3f;            // ... and rises
constexpr double kLongestAftermath = 6;  // seconds: the card is due after five

}  // namespace

std::string RunOutcome::CauseText(LossCause cause) {
    switch (cause) {
        case LossCause::Wall:
            return "YOU RAN INTO A WALL";
        case LossCause::OutOfMoney:
            return "YOUR MONEY RAN OUT";
        case LossCause::TooRichForTheWay:
            return "MORE MONEY THAN THE FINALE TAKES";
        case LossCause::None:
            break;
    }
    return "";
}

std::string RunOutcome::AdviceText(LossCause cause) {
    switch (cause) {
        case LossCause::Wall:
            return "DRAG TO STEER AROUND THE RED WALLS";
        case LossCause::OutOfMoney:
            return "KEEP CLEAR OF SCISSORS AND GAPS";
        case LossCause::TooRichForTheWay:
            return "SKIP A FEW BOTTLES BEFORE THE END";
        case LossCause::None:
            break;
    }
    return "";
}

void RunOutcome::OnCreated() {
    lastCause = LossCause::None;
}

void RunOutcome::OnTriggerEntered(engine::Collider& other) {
    if (ended_) return;
    const std::string& tag = other.Object().tag;
    if (tag == "Finish") finished_ = true;
    if (tag == "Death" && !finished_) wallTouched_ = true;
}

// After the frame's contacts and routines: the run has just ended, and not at the finish.
void RunOutcome::OnAfterFrame() {
    if (ended_) return;
    if (GameManager::finalPatchRuning && GameManager::isGameOver) {
        // Refused at the gate: the lose event has already fired.
        ended_ = true;
        lastCause = LossCause::TooRichForTheWay;
        return;
    }
    if (!GameManager::isGameOver || finished_) return;
    ended_ = true;
    lastCause = wallTouched_ ? LossCause::Wall : LossCause::OutOfMoney;
    StartRoutine(Hit());
}

engine::Routine RunOutcome::Hit() {
    if (sparks) {
        sparks->GetTransform().SetPosition(GetTransform().Position() + engine::Vec3{0, 1, 0.4f});
        sparks->Play();
    }
    if (model) {
        engine::Transform& body = model->GetTransform();
        body.SetLocalPosition(body.LocalPosition() + engine::Vec3{0, 0, -kKnockBack});
        body.SetLocalEulerAngles({kTipOver, 0, 0});
    }
    const engine::Vec3 rest = camera ? camera->GetTransform().LocalPosition() : engine::Vec3{};
    for (int frame = 0; frame < kHitFrames; ++frame) {
        const float fade = 1 - static_cast<float>(frame) / kHitFrames;
        if (flash) {
            flash->Object().SetActive(true);
            flash->color.a = kFlashAlpha * fade;
        }
        if (camera) {
            const float wobble = kShake * fade * std::sin(static_cast<float>(frame) * 2.1f);
            engine::Vec3 at = camera->GetTransform().LocalPosition();
            at.x = rest.x + wobble;
            at.y = rest.y + wobble * 0.5f;
            camera->GetTransform().SetLocalPosition(at);
        }
        co_await engine::NextFrame{};
    }
    if (flash) flash->Object().SetActive(false);
    if (camera) {
        engine::Vec3 at = camera->GetTransform().LocalPosition();
        at.x = rest.x;
        at.y = rest.y;
        camera->GetTransform().SetLocalPosition(at);
    }
    StartRoutine(Aftermath());
}

// 1. The headline drops in from above with a little overshoot. 2. Until the lose card shows, the
// headline bobs and the camera backs away and rises. 3. The card takes the headline away.
engine::Routine RunOutcome::Aftermath() {
    engine::GameObject* band = headline ? headline->Object().Parent() : nullptr;
    engine::ui::RectTransform* place =
        band ? band->GetComponent<engine::ui::RectTransform>() : nullptr;
    const float restY = place ? place->anchoredPosition.y : 0;
    if (headline) headline->text = CauseText(lastCause);
    if (band) band->SetActive(true);
    const double start = GetEngine().GetTime().Now();
    for (int frame = 0;; ++frame) {
        const double elapsed = GetEngine().GetTime().Now() - start;
        if ((card && card->ActiveInHierarchy()) || elapsed > kLongestAftermath) break;
        if (place) {
            const float t = std::min(1.0f, static_cast<float>(frame) / kHeadlineFrames);
            const float s = 1.70158f;  // ease out with a small overshoot
            const float u = t - 1;
            const float eased = 1 + (s + 1) * u * u * u + s * u * u;
            const float bob = 8 * std::sin(static_cast<float>(elapsed) * 3.0f);
            place->anchoredPosition.y = restY + kHeadlineDrop * (1 - eased) + (t >= 1 ? bob : 0);
        }
        if (camera) {
            const float dt = GetEngine().GetTime().DeltaTime();
            engine::Vec3 at = camera->GetTransform().LocalPosition();
            at.y += kRise * dt;
            at.z -= kBackAway * dt;
            camera->GetTransform().SetLocalPosition(at);
        }
        co_await engine::NextFrame{};
    }
    if (band) band->SetActive(false);
    if (place) place->anchoredPosition.y = restY;
}
