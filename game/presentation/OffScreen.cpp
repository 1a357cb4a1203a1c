/*
 * Retires whatever enters the trigger so it can be reused, without destroying it.
 */
#include "game/presentation/OffScreen.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/ball.h"

void OffScreen::OnTriggerEntered2D(engine::Collider2D& other) {
    engine::GameObject& o = other.Object();
    o.SetActive(false);
    o.SetAsLastSibling();
    // Objects without a ball component are only hidden and moved.
    if (auto* b = o.GetComponent<ball>()) b->TriggerIds.clear();
}
