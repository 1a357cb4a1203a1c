#pragma once
// Fills the story's picture places with the chapter the player has reached: five pictures further
// on for every five levels completed (up to the fourth chapter), falling back to the first
// pictures where the chapter runs short. Its next button leads on to level selection.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

class CutSceneContent : public engine::Component {
  public:
    // scene fields
    std::vector<engine::Ref<engine::ui::Image>> slids;
    std::vector<std::shared_ptr<const engine::ui::Picture>> cutScene;

    // lifecycle
    void OnEnabled() override;

    // operations
    void NextButtonClick();

    // The picture index shown in each of `places` places after `levels` completed levels.
    [[nodiscard]] static std::vector<std::size_t> PictureIndices(std::int32_t levels,
                                                                 std::size_t places,
                                                                 std::size_t pictures);
};
