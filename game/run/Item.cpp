#include "game/run/Item.h"

#include "engine/Errors.h"
#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/GameManager.h"

namespace {

constexpr int kHairColorVariant = static_cast<int>(RichItemType::hairColor);

// The variant a draw picks. An empty list is a scene error: it raises an index error rather
// than dividing by zero.
[[nodiscard]] int VariantIndex(int draw, const std::vector<engine::Ref<engine::GameObject>>& list) {
    if (list.empty()) throw engine::IndexError(draw, 0);
    return draw % static_cast<int>(list.size());
}

}  // namespace

void Item::OnFirstFrame() {
    StartRoutine(ChooseAppearance());
}

engine::Routine Item::ChooseAppearance() {
    const int a = engine::Random::Range(0, 500);
    isRich = a % 10 <= GameManager::probablity;
    if (isRich)
        ShowRich(a);
    else
        ShowPoor(a);
    // Nothing follows the pause; it only spreads the items' ends over the first second.
    co_await engine::WaitSeconds{engine::Random::Range(0.0f, 1.0f)};
}

void Item::ShowRich(int draw) {
    const float r = engine::Random::Range(1.0f, 10.0f);
    HairColor = Colors.Evaluate(r / 10.0f);
    RichObj->SetActive(true);
    PoorObj->SetActive(false);
    const int variant = VariantIndex(draw, objects);
    engine::At(objects, variant)->SetActive(true);
    richItemType = static_cast<RichItemType>(variant);
    auto* renderer = engine::At(objects, kHairColorVariant)->GetComponent<engine::MeshRenderer>();
    if (!renderer)
        throw engine::NullReferenceError("The hair-colour variant of " + Object().name +
                                         " has no mesh renderer.");
    renderer->GetMaterial().color = HairColor;
}

void Item::ShowPoor(int draw) {
    PoorObj->SetActive(true);
    RichObj->SetActive(false);
    engine::At(poorObjects, VariantIndex(draw, poorObjects))->SetActive(true);
}
