#pragma once
// The runner character, on the model below the runner's root. It reacts to what the runner
// touches (poor items, rich items, the finish, deadly obstacles, told apart by tag), keeps the
// runner's money, shows the hair as trail renderers whose lifetime is the hair's length, dresses
// the model in the selected skin's outfit, drives the walk animation from the controller's
// pressed-state notifications, and runs the two end-of-run routines.
//
// The money is mirrored into GameManager::CurrentMoney after every change so that the result
// panel can read it without finding the runner.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/TrailRenderer.h"
#include "game/run/OutfitSelection.h"
#include "game/run/RichItemType.h"

class Haptics;

class PlayerBehaviorController : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::Animator> anim;  // "Speed" and "Rich"; its object is the outfit root
    float speedModifire = 0.5f;          // step distance to the "Speed" parameter
    // outfits of skins 0 to 5, in this order
    Outfit belowNormalOutFit;
    Outfit normalOutFit;
    Outfit belowRichOutFit;
    Outfit richOutFit;
    Outfit busniessOutFit;
    Outfit billingOutFit;
    Outfit mustOnObjects;  // shown with every outfit
    engine::Color CurrenthairColor{0, 0, 0, 0};
    engine::MaterialRef hairMat;
    std::vector<engine::Ref<engine::TrailRenderer>> trails;  // the strands; lifetime is length

    // ---- run-time state ----
    std::int32_t pointTheshold = 0;  // the level's threshold, taken when enabled
    std::int32_t currentPoint = 0;   // the runner's money

    // ---- lifecycle ----
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstFrame() override;
    void OnTriggerEntered(engine::Collider& other) override;

    // ---- operations ----
    void onPressChanege(bool isPressed, float speed);
    void SetSkin();
    void moneyLose();
    void Changehairs(RichItemType type, engine::Color color);
    void moneyCollect(engine::Color color);
    void moneyCollect();
    void AddRemoveHairs(bool canRemove);
    void LoseFinalhairs();
    // The lose and win routines. Their first step runs at the call; the caller starts them on
    // this component.
    [[nodiscard]] engine::Routine GameOver();
    [[nodiscard]] engine::Routine GameWin();
    void addHapics();

  private:
    void TakePoorItem(engine::Collider& other);
    void TakeRichItem(engine::Collider& other);
    void SetMoney(std::int32_t money);
    void DressIn(std::int32_t skin);

    std::optional<Outfit> currentObjects;  // none until a skin from 0 to 5 was chosen
    std::int32_t childCount = 0;           // the outfit root's children when enabled
    engine::Ref<engine::GameObject> ClothsParent;
    engine::Ref<Haptics> haptics;
};
