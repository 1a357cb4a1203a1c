#pragma once
// The tracking-permission wait screen: on a platform that asks the player about tracking it stays
// up five seconds, whatever the player does, and then opens the home screen. Where there is no
// such prompt (the desktop, the browser) there is nothing to wait for: it shows only as long as
// its confirmation takes to read.
#include "engine/Component.h"
#include "engine/Routine.h"

class ATTChecker : public engine::Component {
  public:
    static constexpr double kWaitSeconds = 5;        // with a tracking prompt to wait for
    static constexpr double kNoPromptSeconds = 1.5;  // without one

    // ---- scene fields ----
    bool SHOW_ATT_ONE_TIME = true;  // kept for the scene; the wait does not consult it

    // ---- lifecycle ----
    void OnFirstFrame() override;

    engine::Routine WaitForRequest(bool canWaitForReq);
};

// The platform's tracking request; this platform has none to ask, and nothing calls it.
class AppTrackingTransparencyRequest : public engine::Component {
  public:
    static constexpr bool kPlatformHasPrompt = false;
    void SendAppTrackingRequest(bool /*showOneTime*/) {}
};
