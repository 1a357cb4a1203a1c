#pragma once
// The user-interface rectangle on a component's own object, for the effects that move one. A
// missing rectangle is a scene error and raises a readable null-reference error.
#include <string_view>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace presentation {

[[nodiscard]] engine::ui::RectTransform& OwnRect(const engine::Component& effect,
                                                 std::string_view effectName);

}  // namespace presentation
