#pragma once
// What a hidden track side leaves behind: a dark gap with hazard stripes along its edge, where
// the runner stumbles and loses a money step (and some hair) for every stretch of it crossed.
// The gap never kills, so a patch whose other side holds a wall can still be passed (it costs).
// It sits on the patch beside the track ground and shows a side's gap once the ground has hidden
// that side, which the ground decides in its first frames.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class SideGap : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> leftSide, rightSide;  // the ground's two sides
    engine::Ref<engine::GameObject> leftGap, rightGap;    // shown in place of a hidden side

    static constexpr int kWatchedFrames = 6;  // the ground has chosen by then

    void OnFrame() override;

  private:
    int frames_ = 0;
};
