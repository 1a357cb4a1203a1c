#pragma once
// The privacy-policy screen: it takes the banner off while the policy is read; agreeing records
// that the policy was accepted and opens the home screen.
#include "engine/Component.h"

class PrivacyPolicy : public engine::Component {
  public:
    static constexpr const char* kAcceptedKey = "isPP";

    // ---- lifecycle ----
    void OnFirstFrame() override;

    // ---- operations for the scene's buttons ----
    void OnAgreeButtonClick();
};
