#pragma once
// The privacy policy as a card of short pages, one topic each, turned with the arrow buttons at
// the card's foot or the keyboard's left and right arrows; the card's heading names the topic.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::consent {

// The paged card, centred `y` units above the middle of `parent`, `height` units high.
void BuildPolicyPages(engine::Engine& e, engine::GameObject& parent, float y, float height);

}  // namespace scenes::consent
