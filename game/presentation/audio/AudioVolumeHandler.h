#pragma once
// Gives one fixed volume to every audio channel on its object and below it, inactive ones
// included, each time it is enabled. It does not read the settings: it is for sounds that keep
// their level whatever the player's volumes say.
#include "engine/Component.h"

class AudioVolumeHandler : public engine::Component {
  public:
    float Volume = 0.25f;

    void OnEnabled() override;
};
