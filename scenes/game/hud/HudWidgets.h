#pragma once
// The level's HUD and panels use the widgets every screen shares.
#include "scenes/widgets/Widgets.h"

namespace scenes::game::hud {

using widgets::ButtonLabelSize;
using widgets::kCard;
using widgets::kDim;
using widgets::kGold;
using widgets::kInk;
using widgets::kPink;
using widgets::kPlum;
using widgets::kTeal;
using widgets::MakeButton;
using widgets::MakeCoinBadge;
using widgets::MakeFill;
using widgets::MakeLabel;
using widgets::MakePanel;
using widgets::MakeRect;
using widgets::Place;
using widgets::SetActiveBinding;

}  // namespace scenes::game::hud
