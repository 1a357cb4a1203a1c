#pragma once
// The skin cards as pages the player swipes through: a paged scroll view across the screen, one
// page per few cards, with dots below it that mark the page shown and arrows beside the dots.
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes::skins {

// Cards on one page: two rows of two.
inline constexpr int kCardsPerPage = 4;
inline constexpr float kPageHeight = 820;

struct SkinPages {
    engine::GameObject* view = nullptr;
    std::vector<engine::GameObject*> pages;  // the cards' parents, in order
};

// Builds the view under `parent` (the screen's safe-area panel), its top edge `top` below the
// parent's. The arrows and dots sit below the view.
SkinPages BuildSkinPages(engine::Engine& e, engine::GameObject& parent, float top, int pageCount);

}  // namespace scenes::skins
