#include "scenes/consent/ConsentScenes.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/SceneNames.h"
#include "game/services/ATTChecker.h"
#include "game/services/CCPA.h"
#include "game/services/PrivacyPolicy.h"
#include "scenes/consent/PolicyPages.h"
#include "scenes/widgets/Toast.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::consent {
namespace {

using engine::GameObject;
using namespace widgets;

constexpr engine::Vec2 kMainButton{640, 180};
constexpr engine::Vec2 kLinkButton{640, 160};

// A screen with a title near the top and a card for the body text; returns the card.
GameObject& TitledCard(engine::Engine& e, GameObject& screen, const char* title, float cardHeight) {
    MakeLabel(e, screen, "Title", {{0.5f, 1}, {0, -200}, {1000, 150}}, title, 96, kTitle);
    return MakePanel(e, screen, "Card", {{0.5f, 0.5f}, {0, 220}, {940, cardHeight}}, kCard);
}

void BodyText(engine::Engine& e, GameObject& card, const char* text, float cardHeight,
              float fontSize = 50) {
    auto& body = MakeLabel(e, card, "Body", {{0.5f, 0.5f}, {}, {840, cardHeight - 80}}, text,
                           fontSize, kInk);
    body.bold = false;
}

}  // namespace

engine::Callback<> PolicyLinkBinding(const std::string& from) {
    return engine::Callback<>::Lambda([from] { PrivacyPolicy::OpenFrom(from); }, nullptr,
                                      std::string("Open") + scene_names::kPrivacyPolicy);
}

// One column around the middle of the safe area, short enough for a landscape phone with the
// banner strip taken: the title, the card, the two answers, then the two links side by side.
void BuildConsentScene(engine::Engine& e) {
    GameObject& screen = MakeScreen(e, "ConsentCanvas");
    auto& consent = screen.AddComponent<CCPA>();
    consent.NextSceneName = scene_names::kTracking;
    GameObject& content = SafeArea(screen);
    constexpr float kCardHeight = 640;
    MakeLabel(e, content, "Title", {{0.5f, 0.5f}, {0, 620}, {1000, 150}}, "YOUR PRIVACY", 96,
              kTitle);
    GameObject& card =
        MakePanel(e, content, "Card", {{0.5f, 0.5f}, {0, 205}, {940, kCardHeight}}, kCard);
    BodyText(e, card,
             "Tress Run is free because it shows ads. With your consent, the ad networks may use "
             "data about this device to pick the ads you see; without it, you play the same and "
             "they pick them without that data. Change your choice any time in Settings.",
             kCardHeight, 46);
    MakeButton(e, content, "AgreeButton", {{0.5f, 0.5f}, {0, -225}, kMainButton}, "I AGREE", kPink,
               ENGINE_BIND(&consent, CCPA::OnAgreeButtonClick), 72);
    // The other answer, as plain to find: the game goes on either way.
    MakeButton(e, content, "DeclineButton", {{0.5f, 0.5f}, {0, -415}, {kMainButton.x, 160}},
               "NO, THANKS", kPlum, ENGINE_BIND(&consent, CCPA::OnDeclineButtonClick), 64);
    constexpr engine::Vec2 kHalfLink{kLinkButton.x - 140, kLinkButton.y};
    MakeButton(e, content, "TermsButton", {{0.5f, 0.5f}, {-kHalfLink.x / 2 - 20, -595}, kHalfLink},
               "TERMS", kTeal, ENGINE_BIND(&consent, CCPA::openTerms), 56)
        .BindInScene(engine::Callback<>::Lambda(
            [] {
                // The browser may take a while, or not open at all: the press is answered here.
                if (Toast* toast = FindToast(engine::Engine::Current()))
                    toast->Show("The terms open in your browser.");
            },
            nullptr, "SayTermsOpen"));
    MakeButton(e, content, "PrivacyPolicyButton",
               {{0.5f, 0.5f}, {kHalfLink.x / 2 + 20, -595}, kHalfLink}, "PRIVACY POLICY", kTeal,
               PolicyLinkBinding(scene_names::kConsent), 56);
    MakeToast(e, content, 1100);  // over the card, clear of the answers and the links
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
              52, kInk);
}

void BuildPrivacyPolicyScene(engine::Engine& e) {
    GameObject& screen = MakeScreen(e, "PrivacyPolicyCanvas");
    auto& policy = screen.AddComponent<PrivacyPolicy>();
    GameObject& content = SafeArea(screen);
    // The way back on the left of the title, as on every other screen.
    constexpr float kBack = 150;
    MakeButton(e, content, "BackButton", {{0, 1}, {20 + kBack / 2, -200}, {kBack, kBack}}, "<",
               kPlum, ENGINE_BIND(&policy, PrivacyPolicy::OnBackButtonClick));
    MakeLabel(e, content, "Title", {{0.5f, 1}, {0, -200}, {1080 - 2 * kBack - 60, 150}},
              "PRIVACY POLICY", 72, kTitle);
    BuildPolicyPages(e, content, 160, 720);
    MakeButton(e, content, "AgreeButton", {{0.5f, 0.5f}, {0, -380}, kMainButton}, "AGREE", kPink,
               ENGINE_BIND(&policy, PrivacyPolicy::OnAgreeButtonClick), 72);
}

}  // namespace scenes::consent
