#pragma once
// The tracking-permission wait screen: it stays up five seconds, whatever the player does, and
// then opens the home screen. The platform's tracking request itself is not asked for here.
#include "engine/Component.h"
#include "engine/Routine.h"

class ATTChecker : public engine::Component {
  public:
    static constexpr double kWaitSeconds = 5;

    // ---- scene fields ----
    bool SHOW_ATT_ONE_TIME = true;  // kept for the scene; the wait does not consult it

    // ---- lifecycle ----
    void OnFirstFrame() override;

    engine::Routine WaitForRequest(bool canWaitForReq);
};

// The platform's tracking request; this platform has none to ask, and nothing calls it.
class AppTrackingTransparencyRequest : public engine::Component {
  public:
    void SendAppTrackingRequest(bool /*showOneTime*/) {}
};
