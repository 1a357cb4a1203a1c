/*
 * Raises the animator's Grab flag when an object tagged PlayCutScene enters the trigger. The
 * animator is looked up only then, so a missing one raises its error at that moment.
 */
#include "game/run/Anti.h"

#include "engine/Errors.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"

void Anti::OnTriggerEntered(engine::Collider& other) {
    if (other.Object().tag != "PlayCutScene") return;
    auto* animator = GetComponent<engine::Animator>();
    if (!animator)
        throw engine::NullReferenceError("The object " + Object().name +
                                         " has no animation controller.");
    animator->SetBool("Grab", true);
}
