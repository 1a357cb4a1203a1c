#pragma once
// The three consent screens. "CCPAScene": the privacy-law consent the home screen sends a player
// to until they agree, with the terms page and the privacy policy one tap away; agreeing moves on
// to the tracking wait screen. "ATTScene": the tracking wait screen, five seconds, then home.
// "PrivacyPolicyScene": the policy, reached from the consent screen and from the settings panel;
// agreeing goes home (which brings a player without consent back to the consent screen).
namespace engine {
class Engine;
}

namespace scenes::consent {

void BuildConsentScene(engine::Engine& e);
void BuildTrackingScene(engine::Engine& e);
void BuildPrivacyPolicyScene(engine::Engine& e);

}  // namespace scenes::consent
