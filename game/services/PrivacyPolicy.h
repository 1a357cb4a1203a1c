#pragma once
// The privacy-policy screen: it takes the banner off while the policy is read; agreeing records
// that the policy was accepted and opens the home screen. It is opened from the consent screen
// and from Settings, and its back control (and the back key) returns to the screen it was opened
// from, so reading the policy never costs the player their place.
#include <string>

#include "engine/Component.h"

class PrivacyPolicy : public engine::Component {
  public:
    static constexpr const char* kAcceptedKey = "isPP";

    // Plays the click and opens the policy, to come back to the scene `from`.
    static void OpenFrom(const std::string& from);

    // ---- lifecycle ----
    void OnFirstFrame() override;

    // ---- operations for the scene's buttons ----
    void OnAgreeButtonClick();
    // Back to where the policy was opened from: the home screen when that is not known.
    void OnBackButtonClick();

  private:
    static std::string& OpenedFrom();
};
