#include "game/presentation/fades/ImageSingleFadeInOutEffect.h"

#include "engine/GameObject.h"

void ImageSingleFadeInOutEffect::OnEnabled() {
    image = GetComponent<engine::ui::Image>();
    StartRoutine(Flash());
}

void ImageSingleFadeInOutEffect::Show(float alpha) {
    image->color.a = alpha;
}

engine::Routine ImageSingleFadeInOutEffect::Flash() {
    float a = 0;
    // The rise shows each step before testing it, so it always takes at least one.
    do {
        a += speed;
        Show(a);
        co_await engine::NextFrame{};
    } while (a < kTop);
    while (a > kBottom) {
        a -= speed;
        Show(a);
        co_await engine::NextFrame{};
    }
    Object().SetActive(false);
}
