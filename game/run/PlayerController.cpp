#include "game/run/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "game/run/GameManager.h"

namespace {

constexpr float kFixedStep = 1.0f / 60.0f;
constexpr float kLargestFrameStep = 1.0f / 12.0f;
constexpr float kStepShrink = 0.002f;
constexpr float kShortestHalfStep = 0.15f;
constexpr float kSteeringRate = 10.0f;  // per second: the share of the way to the target per frame

}  // namespace

// ---- pressed-state listeners ----

void PlayerController::RegisterOnPressedChange(PressedCallback callback) {
    onPressedChange.Register(std::move(callback));
}
void PlayerController::DeFRegisterOnPressedChange(const PressedCallback& callback) {
    onPressedChange.Deregister(callback);
}
void PlayerController::RegisterOnPressedChange(PressedSpeedCallback callback) {
    onPressedChangeSpeed.Register(std::move(callback));
}
void PlayerController::DeRegisterOnPressedChange(const PressedSpeedCallback& callback) {
    onPressedChangeSpeed.Deregister(callback);
}

// ---- lifecycle ----

void PlayerController::OnCreated() {
    engine::Time& time = GetEngine().GetTime();
    time.SetFixedDeltaTime(kFixedStep);
    time.SetMaxDeltaTime(kLargestFrameStep);
    engine::TweenManager& tweens = GetEngine().Tweens();
    if (!tweens.IsInitialised()) tweens.Initialise();
}

void PlayerController::OnFirstFrame() {
    StartRoutine(StartGate());
}

// Nothing moves until the run may start and the player presses.
engine::Routine PlayerController::StartGate() {
    while (!(GameManager::isControllerOn && PointerHeld())) co_await engine::NextFrame{};
    BeginChain();
}

// ---- operations ----

void PlayerController::StartTheGame() {
    BeginChain();
}

void PlayerController::BeginChain() {
    if (gameIsStarted) return;
    PlayerMove();
    gameIsStarted = true;
}

void PlayerController::PlayerMove() {
    speedBounceInSeconds = std::max(speedBounceInSeconds - kStepShrink, kShortestHalfStep);
    engine::GameObject& root = *playerParent;
    engine::Transform& placement = root.GetTransform();
    // Each step starts where the previous one was meant to end, so rounding never accumulates.
    const engine::Vec3 at = placement.Position();
    placement.SetPosition({at.x, at.y, posZTarget});
    posZTarget += workingSpeed;
    (void)GetEngine()
        .Tweens()
        .MoveZ(root, posZTarget, 2 * speedBounceInSeconds)
        .SetEase(engine::Ease::Linear)
        .OnUpdate([this] {
            OnUpdate();
            UpdateCamPosZ();
        })
        .OnComplete([this] { PlayerMove(); })
        .SetOwner(*this)
        .Start();
}

void PlayerController::OnUpdate() {
    AnnouncePressedState();
    lastPressedState = isPressed;
    if (!GameManager::isControllerOn || GameManager::isGameOver) {
        isPressed = false;
        workingSpeed = 0;
        return;
    }
    if (!PointerHeld()) {
        isPressed = false;  // the walk goes on at the last held speed
        return;
    }
    workingSpeed = engine::At(speedWalk, static_cast<long long>(GameManager::welthStatus));
    isPressed = true;
    BeginChain();
    Steer();
}

float PlayerController::GetPositionTouchX() const {
    const engine::Engine& e = GetEngine();
    const float width = static_cast<float>(e.screen.width);
    float f = 0;
    if (width > 0) {
        if (!e.input.isMobile)
            f = e.input.pointerPosition.x / width - 0.5f;
        else if (!e.input.touches.empty())
            f = e.input.touches.front().position.x / width - 0.5f;
    }
    // A position the platform could not measure steers to the centre rather than anywhere.
    if (!std::isfinite(f)) f = 0;
    return swipeSensibility * std::clamp(f, -0.5f, 0.5f);
}

void PlayerController::UpdateCamPosZ() {
    engine::Transform& cam = camGame->GetTransform();
    const engine::Vec3 at = cam.Position();
    cam.SetPosition({at.x, at.y, playerParent->GetTransform().Position().z - CameraOfSet.z});
}

// ---- helpers ----

bool PlayerController::PointerHeld() const {
    return GetEngine().input.pointerHeld;
}

// Listeners hear of a change one update late, with the speed of that moment. A failing listener
// must not stop the run: its error is logged and the remaining notifications of this update are
// skipped.
void PlayerController::AnnouncePressedState() {
    if (isPressed == lastPressedState) return;
    try {
        onPressedChange.Raise(isPressed);
        onPressedChangeSpeed.Raise(isPressed, workingSpeed);
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void PlayerController::Steer() {
    engine::Transform& placement = playerParent->GetTransform();
    const engine::Vec3 at = placement.Position();
    const float t = kSteeringRate * GetEngine().GetTime().DeltaTime();
    const float x =
        std::clamp(engine::Lerp(at.x, GetPositionTouchX(), t), -kMaxSideOffset, kMaxSideOffset);
    placement.SetPosition({x, at.y, at.z});
}
