/*
 * Hangs a count badge on a menu button and hands its parts to an Avialability component on that
 * button, which is given the key of the count to show.
 */
#include "scenes/menu/AvailabilityBadge.h"

#include "engine/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/Avialability.h"
#include "scenes/game/hud/HudWidgets.h"

namespace scenes::menu {

using namespace scenes::game::hud;

void AddAvailabilityBadge(engine::Engine& e, engine::GameObject& button, const std::string& key) {
    constexpr engine::Color kAlert{0.9f, 0.2f, 0.25f, 1};
    constexpr float kSize = 76;
    // The centre sits 76 / 3, about 25, inside the corner, so the dot of radius 38 sticks out by
    // about 13 on both sides.
    engine::GameObject& dot =
        MakePanel(e, button, "Badge", {{1, 1}, {-kSize / 3, -kSize / 3}, {kSize, kSize}}, kAlert);
    dot.GetComponent<engine::ui::Image>()->rounded = true;
    auto& count = MakeLabel(e, dot, "BadgeCount", {{0.5f, 0.5f}, {}, {kSize, kSize}}, "", 44);
    auto& badge = button.AddComponent<Avialability>();
    badge.OffItemOnUnavilable = {dot};
    badge.text = count;
    badge.WhereToAdComponent = button;
    badge.Key = key;
}

}  // namespace scenes::menu
