#pragma once
// A flash: each time its object is enabled, the image on it rises from transparent to 0.9 and
// falls back, 0.01 of alpha per frame (about 90 frames each way), then the object hides itself.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

class ImageSingleFadeInOutEffect : public engine::Component {
  public:
    static constexpr float kTop = 0.9f;
    static constexpr float kBottom = 0.01f;

    // lifecycle
    void OnEnabled() override;

  private:
    engine::Routine Flash();
    void Show(float alpha);

    float speed = 0.01f;
    engine::Ref<engine::ui::Image> image;
};
