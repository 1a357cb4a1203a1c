#pragma once
// The start panel: when a rewarded video is ready as the level starts, it holds the run and offers
// the video; a completed video gives the runner a bonus look (its hair colour re-applied with two
// pulses) and asks for the next video. The run goes on only when the player's choice calls
// MakeControllerOn().
//
// Its hold only counts when its first frame comes after the HUD's start step, which re-arms the
// controller; the scene creates it after the HUD for that reason.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class GameStartRVPanel : public engine::Component {
  public:
    static constexpr int kBonusCollects = 2;  // moneyCollect calls after a completed video

    // ---- scene fields ----
    engine::Ref<engine::GameObject> RvButton;  // the video offer

    // ---- lifecycle ----
    void OnFirstFrame() override;
    void OnAfterFrame() override;  // the reward poll

    // ---- operations ----
    void MakeControllerOn();
    void OnRvButtonClick();

  private:
    engine::Routine StartReward();
};
