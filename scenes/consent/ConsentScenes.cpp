#include "scenes/consent/ConsentScenes.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/services/ATTChecker.h"
#include "game/services/CCPA.h"
#include "game/services/PrivacyPolicy.h"
#include "scenes/consent/PolicyPages.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::consent {
namespace {

using engine::GameObject;
using namespace widgets;

constexpr engine::Vec2 kMainButton{640, 180};
constexpr engine::Vec2 kLinkButton{640, 140};

// A screen with a title near the top and a card for the body text; returns the card.
GameObject& TitledCard(engine::Engine& e, GameObject& screen, const char* title, float cardHeight) {
    MakeLabel(e, screen, "Title", {{0.5f, 1}, {0, -200}, {1000, 150}}, title, 96, kPink);
    return MakePanel(e, screen, "Card", {{0.5f, 0.5f}, {0, 220}, {940, cardHeight}}, kCard);
}

void BodyText(engine::Engine& e, GameObject& card, const char* text, float cardHeight) {
    auto& body =
        MakeLabel(e, card, "Body", {{0.5f, 0.5f}, {}, {840, cardHeight - 80}}, text, 50, kInk);
    body.bold = false;
}

}  // namespace

void BuildConsentScene(engine::Engine& e) {
    GameObject& screen = MakeScreen(e, "ConsentCanvas");
    auto& consent = screen.AddComponent<CCPA>();
    consent.NextSceneName = scene_names::kTracking;
    GameObject& content = SafeArea(screen);
    constexpr float kCard = 640;
    GameObject& card = TitledCard(e, content, "YOUR PRIVACY", kCard);
    BodyText(e, card,
             "Tress Run is free because it shows ads. With your consent, the ad networks may use "
             "data about this device to choose the ads you see. You can withdraw your consent at "
             "any time in Settings.",
             kCard);
    MakeButton(e, content, "AgreeButton", {{0.5f, 0.5f}, {0, -210}, kMainButton}, "I AGREE", kPink,
               ENGINE_BIND(&consent, CCPA::OnAgreeButtonClick), 72);
    MakeButton(e, content, "TermsButton", {{0.5f, 0.5f}, {0, -410}, kLinkButton}, "TERMS", kTeal,
               ENGINE_BIND(&consent, CCPA::openTerms), 56);
    MakeButton(e, content, "PrivacyPolicyButton", {{0.5f, 0.5f}, {0, -580}, kLinkButton},
               "PRIVACY POLICY", kPlum, OpenSceneBinding(scene_names::kPrivacyPolicy), 56);
}

void BuildTrackingScene(engine::Engine& e) {
    GameObject& screen = MakeScreen(e, "TrackingCanvas");
    screen.AddComponent<ATTChecker>();
    screen.AddComponent<AppTrackingTransparencyRequest>();
    GameObject& content = SafeArea(screen);
    constexpr float kCard = 520;
    GameObject& card = TitledCard(e, content, "ALL SET", kCard);
    BodyText(e, card,
             "The ads you see follow the choice you just made. You can change it any time in "
             "Settings.",
             kCard);
    MakeLabel(e, content, "Hint", {{0.5f, 0.5f}, {0, -200}, {1000, 80}}, "Starting in a moment…",
              52, kPlum);
}

void BuildPrivacyPolicyScene(engine::Engine& e) {
    GameObject& screen = MakeScreen(e, "PrivacyPolicyCanvas");
    auto& policy = screen.AddComponent<PrivacyPolicy>();
    GameObject& content = SafeArea(screen);
    MakeLabel(e, content, "Title", {{0.5f, 1}, {0, -200}, {1000, 150}}, "PRIVACY POLICY", 96,
              kPink);
    BuildPolicyPages(e, content, 160, 720);
    MakeButton(e, content, "AgreeButton", {{0.5f, 0.5f}, {0, -380}, kMainButton}, "AGREE", kPink,
               ENGINE_BIND(&policy, PrivacyPolicy::OnAgreeButtonClick), 72);
}

}  // namespace scenes::consent
