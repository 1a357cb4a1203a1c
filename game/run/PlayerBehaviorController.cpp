#include "game/run/PlayerBehaviorController.h"

#include <exception>
#include <string>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "engine/physics/Collider.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/PlayerData.h"
#include "game/presentation/audio/SoundManager.h"
#include "game/presentation/vibration/Haptics.h"
#include "game/run/CollectableItem.h"
#include "game/run/FinalPatch.h"
#include "game/run/GameManager.h"
#include "game/run/Item.h"
#include "game/run/OutfitSelection.h"
#include "game/run/PlayerController.h"
#include "game/run/WealthTier.h"

namespace {

constexpr float kStartingShare = 0.26f;  // of the threshold, the runner's money at the start
constexpr float kHairStep = 0.1f;        // seconds of trail lifetime per item
constexpr float kFullHair = 1.0f;        // the first strand's length past which hair stays as it is
constexpr float kPlainRich = 0.26f;      // the "Rich" look of the two plainest skins
constexpr std::int32_t kPlainSkins = 2;
constexpr int kRichItemSound = 2;
constexpr int kPoorItemSound = 3;
constexpr double kGameOverDelay = 5;

// The item root named by the CollectableItem on a touched trigger object.
engine::GameObject& ItemRoot(engine::Collider& other) {
    auto* link = other.GetComponent<CollectableItem>();
    if (!link)
        throw engine::NullReferenceError("The object " + other.Object().name +
                                         " has no CollectableItem.");
    return *link->parent;
}

}  // namespace

// ---- lifecycle ----

void PlayerBehaviorController::OnEnabled() {
    pointTheshold = GameManager::WinningThreshHold;
    PlayerController::RegisterOnPressedChange(
        ENGINE_BIND(this, PlayerBehaviorController::onPressChanege));
    // In single precision, where 500 gives 130 and 1000 gives 260 (not 129 and 259).
    const float start = static_cast<float>(pointTheshold) * kStartingShare;
    currentPoint = TruncateToInt32(start);
    ClothsParent = anim->Object();
    childCount = static_cast<std::int32_t>(ClothsParent->ChildCount());
    addHapics();
}

void PlayerBehaviorController::OnDisabled() {
    PlayerController::DeRegisterOnPressedChange(
        ENGINE_BIND(this, PlayerBehaviorController::onPressChanege));
}

void PlayerBehaviorController::OnFirstFrame() {
    SetSkin();
}

// Contacts count only while the run is on; the tags are tested in a fixed order.
void PlayerBehaviorController::OnTriggerEntered(engine::Collider& other) {
    if (GameManager::isGameOver) return;
    const std::string& tag = other.Object().tag;
    if (tag == "MakePoor") {
        TakePoorItem(other);
    } else if (tag == "MakeRich") {
        TakeRichItem(other);
    } else if (tag == "Finish") {
        StartRoutine(GameWin());
    } else if (tag == "Death") {
        GameManager::isControllerOn = false;
        StartRoutine(GameOver());
    }
}

void PlayerBehaviorController::TakePoorItem(engine::Collider& other) {
    ItemRoot(other).SetActive(false);
    moneyLose();
    SoundManager::Instance->PlayOtherSound(kPoorItemSound);
}

void PlayerBehaviorController::TakeRichItem(engine::Collider& other) {
    SoundManager::Instance->PlayOtherSound(kRichItemSound);
    engine::GameObject& root = ItemRoot(other);
    root.SetActive(false);
    const auto* item = root.GetComponent<Item>();
    if (!item) throw engine::NullReferenceError("The item " + root.name + " has no Item.");
    Changehairs(item->richItemType, item->HairColor);
}

// ---- walk animation ----

// The finale drives "Speed" itself while it runs.
void PlayerBehaviorController::onPressChanege(bool /*isPressed*/, float speed) {
    if (GameManager::finalPatchRuning) return;
    anim->SetFloat("Speed", speedModifire * speed);
}

// ---- outfit ----

void PlayerBehaviorController::SetSkin() {
    try {
        DressIn(PlayerData::selectedSkin());
    } catch (const std::exception& e) {
        // A scene without some outfit still plays; what was dressed so far stays.
        engine::Log::Error(e.what());
    }
}

void PlayerBehaviorController::DressIn(std::int32_t skin) {
    anim->SetFloat("Rich", skin < kPlainSkins ? kPlainRich : static_cast<float>(skin) / 5.0f);
    WearOutfit(skin,
               {&belowNormalOutFit, &normalOutFit, &belowRichOutFit, &richOutFit, &busniessOutFit,
                &billingOutFit},
               mustOnObjects, currentObjects, *ClothsParent, childCount);
}

// ---- money and hair ----

void PlayerBehaviorController::moneyLose() {
    haptics->FailureButton();
    AddRemoveHairs(true);
    SetMoney(SaturatingSub(currentPoint, GameManager::amountPerItem));
    if (currentPoint < 0) {
        GameManager::isControllerOn = false;
        StartRoutine(GameOver());
    }
}

void PlayerBehaviorController::Changehairs(RichItemType type, engine::Color color) {
    switch (type) {
        case RichItemType::Shampoo:
            SetMoney(SaturatingAdd(currentPoint, GameManager::amountPerItem / 2));
            AddRemoveHairs(false);
            break;
        case RichItemType::conditioner:
            SetMoney(SaturatingAdd(currentPoint, GameManager::amountPerItem));
            AddRemoveHairs(false);
            break;
        case RichItemType::hairColor:
            moneyCollect(color);
            break;
    }
}

void PlayerBehaviorController::moneyCollect(engine::Color color) {
    if (!hairMat) throw engine::NullReferenceError("The hair material is not assigned.");
    hairMat->color = color;
    CurrenthairColor = color;
    haptics->SelectionButton();
}

void PlayerBehaviorController::moneyCollect() {
    moneyCollect(CurrenthairColor);
}

// The first strand is the gate and is read again before each strand, so the step that carries it
// past full length leaves the later strands of that step as they were.
void PlayerBehaviorController::AddRemoveHairs(bool canRemove) {
    const engine::TrailRenderer& first = *engine::At(trails, 0);
    const float change = canRemove ? -kHairStep : kHairStep;
    for (const auto& strand : trails)
        if (first.lifetime < kFullHair) strand->lifetime += change;
}

void PlayerBehaviorController::LoseFinalhairs() {
    AddRemoveHairs(true);
    SetMoney(SaturatingSub(currentPoint, GameManager::amountPerItem));
}

void PlayerBehaviorController::SetMoney(std::int32_t money) {
    currentPoint = money;
    GameManager::CurrentMoney = currentPoint;
    WealthTier::Follow(currentPoint, pointTheshold);
}

// ---- end of the run ----

engine::Routine PlayerBehaviorController::GameOver() {
    GameManager::isGameOver = true;
    co_await engine::WaitSeconds{kGameOverDelay};
    GameManager::CallGameOver();
}

engine::Routine PlayerBehaviorController::GameWin() {
    co_await engine::NextFrame{};
    haptics->SuccessButton();
    GameManager::isGameOver = true;
    GameManager::isControllerOn = false;
    auto* finale = GetEngine().FindObjectOfType<FinalPatch>();
    if (!finale) throw engine::NullReferenceError("The scene has no FinalPatch.");
    finale->CallGameWin();
}

// ---- vibration ----

void PlayerBehaviorController::addHapics() {
    haptics = &Haptics::FindOrAdd(Object());
}
