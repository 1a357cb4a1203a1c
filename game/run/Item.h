#pragma once
// One item slot of a track patch. At its first frame it decides whether it shows a rich item (a
// hair-care product) or a poor one, and which variant; one draw decides both, so the scene's
// proportions of variants follow from the rich-item chance alone. A rich item also picks the hair
// colour it would give and paints its hair-colour variant with it.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/run/RichItemType.h"

class Item final : public engine::Component {
  public:
    // decided at the first frame
    bool isRich = false;
    // scene fields
    engine::Ref<engine::GameObject> RichObj;  // holds the "MakeRich" trigger object
    engine::Ref<engine::GameObject> PoorObj;  // holds the "MakePoor" trigger object
    std::vector<engine::Ref<engine::GameObject>> poorObjects;
    engine::Gradient Colors;  // palette of hair colours
    engine::Color HairColor{0, 0, 0, 0};
    // Rich variants indexed by RichItemType: shampoo, conditioner, hair colour.
    std::vector<engine::Ref<engine::GameObject>> objects;
    RichItemType richItemType = RichItemType::Shampoo;
    std::vector<engine::Ref<engine::GameObject>> richObjects;  // kept for the scene; unused

    void OnFirstFrame() override;

  private:
    engine::Routine ChooseAppearance();
    void ShowRich(int draw);
    void ShowPoor(int draw);
};
