#pragma once
// While the start panel holds the run (its video offer, or its play button after the video), the
// first touch on the road lets the run go, as the offer's play choice does: the offer is a button
// a player may take, never a card that must be dismissed before playing. A touch the interface
// takes (the offer's own button, the pause button) never reaches the game and does not count, nor
// does one while the pause panel is open.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class GameStartRVPanel;

namespace scenes::game::hud {

class TrackTouchStart : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<GameStartRVPanel> panel;
    engine::Ref<engine::GameObject> playButton;  // shown after the video, hidden by the touch
    engine::Ref<engine::GameObject> pausePanel;

    void OnFrame() override;

  private:
    [[nodiscard]] bool Holding() const;
};

}  // namespace scenes::game::hud
