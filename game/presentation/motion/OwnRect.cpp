/*
 * Looks up the rectangle on the component's own object and returns it by reference, or throws with
 * the effect's and object's names, so callers need no null check.
 */
#include "game/presentation/motion/OwnRect.h"

#include <string>

#include "engine/Errors.h"
#include "engine/GameObject.h"

namespace presentation {

engine::ui::RectTransform& OwnRect(const engine::Component& effect, std::string_view effectName) {
    auto* rect = effect.GetComponent<engine::ui::RectTransform>();
    if (!rect)
        throw engine::NullReferenceError(std::string(effectName) + " on " + effect.Object().name +
                                         " needs a RectTransform on its object.");
    return *rect;
}

}  // namespace presentation
