#pragma once
// The three consent screens. "CCPAScene": the privacy-law consent the home screen sends a player
// to until they agree, with the terms page and the privacy policy one tap away; agreeing moves on
// to the tracking wait screen. "ATTScene": the tracking wait screen, five seconds, then home.
// "PrivacyPolicyScene": the policy, reached from the consent screen and from the settings panel;
// its back control returns there, and agreeing goes home (which brings a player who has not yet
// answered back to the consent screen).
#include <string>

#include "engine/Event.h"

namespace engine {
class Engine;
}

namespace scenes::consent {

void BuildConsentScene(engine::Engine& e);
void BuildTrackingScene(engine::Engine& e);
void BuildPrivacyPolicyScene(engine::Engine& e);

// A scene binding for a link to the privacy policy from the scene `from`, which its back control
// returns to.
[[nodiscard]] engine::Callback<> PolicyLinkBinding(const std::string& from);

}  // namespace scenes::consent
