#pragma once
// Turns the finger (or the mouse) into the runner's motion. The run waits for the first press;
// from then on the runner's root moves forward in an endless chain of timed steps, each a little
// quicker than the last, and while the finger is down the root is steered toward where the finger
// rests on the screen. Lifting the finger stops the steering, not the walk. The run camera keeps
// a fixed distance behind the root, and listeners learn when the pressed state changes.
//
// Everything happens in the step tween's per-update callback, so steering, speed and the camera
// advance together once per frame while the chain runs.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"

class PlayerController : public engine::Component {
  public:
    using PressedCallback = engine::Callback<bool>;
    using PressedSpeedCallback = engine::Callback<bool, float>;

    // scene fields
    engine::Ref<engine::GameObject> playerParent;  // the runner's root: the only object moved here
    std::vector<float> speedWalk;                  // step distance per wealth tier
    float speedBounceInSeconds = 0.3f;             // half a step's duration; shrinks every step
    engine::Ref<engine::Camera> camGame;
    engine::Vec3 CameraOfSet{};  // only z is used: the camera's distance behind the root

    // run-time state
    bool isPressed = false;  // the pointer was held at the last update

    // pressed-state listeners
    static void RegisterOnPressedChange(PressedCallback callback);
    static void DeFRegisterOnPressedChange(const PressedCallback& callback);
    static void RegisterOnPressedChange(PressedSpeedCallback callback);
    static void DeRegisterOnPressedChange(const PressedSpeedCallback& callback);

    // lifecycle
    void OnCreated() override;
    void OnFirstFrame() override;

    // operations
    void StartTheGame();
    void PlayerMove();
    void OnUpdate();
    [[nodiscard]] float GetPositionTouchX() const;
    void UpdateCamPosZ();

  private:
    static constexpr float kMaxSideOffset = 1.35f;

    engine::Routine StartGate();
    void BeginChain();
    [[nodiscard]] bool PointerHeld() const;
    void AnnouncePressedState();
    void Steer();

    float swipeSensibility = 7;
    bool gameIsStarted = false;
    float posZTarget = 0;
    float workingSpeed = 0;
    // True at first, so the very first update announces "not pressed" even to a held finger.
    bool lastPressedState = true;

    static inline engine::Event<bool> onPressedChange;
    static inline engine::Event<bool, float> onPressedChangeSpeed;
};
