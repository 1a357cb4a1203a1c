/*
 * Hides an object that enters the trigger and empties a ball's TriggerIds, so none carry over to
 * its next showing.
 */
#include "game/presentation/balls/OffScreen.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/presentation/balls/ball.h"

void OffScreen::OnTriggerEntered2D(engine::Collider2D& other) {
    engine::GameObject& o = other.Object();
    o.SetActive(false);
    o.SetAsLastSibling();
    if (auto* b = o.GetComponent<ball>()) b->TriggerIds.clear();
}
