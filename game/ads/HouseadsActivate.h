#pragma once
// Mirrors one object's visibility onto another after each frame's updates: Listner is shown
// exactly while activater is (a shade behind the house-ad panel, for one).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace houseAds {

class HouseadsActivate : public engine::Component {
  public:
    // scene fields
    engine::Ref<engine::GameObject> Listner;
    engine::Ref<engine::GameObject> activater;

    void OnAfterFrame() override;
};

}  // namespace houseAds
