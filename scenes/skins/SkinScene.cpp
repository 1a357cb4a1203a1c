/*
 * Builds the skin shop and connects its widgets to two kinds of component: one SkinSelection on
 * the canvas for the whole screen, and one SkinItem on each card for its skin. Card data comes
 * from kSkinOffers and portraits from kSkinLooks, both read with the same index, so the two tables
 * have to keep the same order. The title bar comes first because it returns the safe-area panel
 * that the pages and PLAY are placed in; the purchase prompt comes last, directly on the canvas.
 */
#include "scenes/skins/SkinScene.h"
#include "scenes/Feedback.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/ConfirmationPanel.h"
#include "game/screens/SkinItem.h"
#include "game/screens/SkinSelection.h"
#include "scenes/game/hud/HudWidgets.h"
#include "scenes/menu/MenuFrame.h"
#include "scenes/skins/SkinCatalogue.h"
#include "scenes/skins/SkinPages.h"
#include "scenes/skins/SkinPortrait.h"

namespace scenes::skins {
namespace {

using engine::GameObject;
using namespace scenes::game::hud;

constexpr engine::Vec2 kCardSize{500, 380};
// With cards 500 wide, the columns cover 12 to 512 on either side of the centre, leaving a gap of
// 24 between them.
constexpr float kColumnX = 262;
constexpr float kPagesTop = -230;   // from the top of the safe area, below the title row
constexpr float kFirstRowY = -210;  // from the top of a page
// A card is 380 high, so rows lie 20 apart. The first row starts 20 below the page's top and the
// second ends at 210 + 400 + 190 = 800, which just fits kPageHeight (820).
constexpr float kRowStep = 400;

constexpr engine::Color kGreen{0.1f, 0.5f, 0.2f, 1};
constexpr engine::Color kYellow{1, 0.74f, 0.2f, 1};
constexpr engine::Color kGray{0.4f, 0.38f, 0.45f, 1};

// `canvas` is the page the card sits on, while `index` counts through all the skins. Its remainder
// gives the place on the page: index 5 becomes place 1, the right column of the first row, and
// index 3 the right column of the second.
void BuildCard(engine::Engine& e, GameObject& canvas, int index) {
    const SkinOffer& offer = kSkinOffers[static_cast<std::size_t>(index)];
    const int onPage = index % kCardsPerPage;
    const float x = onPage % 2 == 0 ? -kColumnX : kColumnX;
    const float y = kFirstRowY - kRowStep * static_cast<float>(onPage / 2);
    GameObject& card = MakePanel(e, canvas, std::string("Skin") + std::to_string(index),
                                 {{0.5f, 1}, {x, y}, kCardSize}, kCard);
    auto& item = card.AddComponent<SkinItem>();
    // The item's texts are created empty below, so what they show has to come from these fields.
    item.Key = offer.key;
    item.ballName = offer.name;
    item.isFree = offer.free;
    item.weight = offer.weight;
    item.Bounce = offer.bounce;
    item.Price = offer.price;
    item.index = index;

    // 176 by 253 is the portrait's own 160 by 230 enlarged 1.1 times, so the figure is not
    // stretched.
    auto& portrait = MakeRect(e, card, "Portrait", {{0, 1}, {100, -140}, {176, 253}})
                         .AddComponent<engine::ui::Image>();
    portrait.sprite = SkinPortrait(game::kSkinLooks[static_cast<std::size_t>(index)]);
    item.nameTxt = MakeLabel(e, card, "NameTxt", {{1, 1}, {-150, -60}, {290, 80}}, "", 56, kInk);
    item.weightTxt =
        MakeLabel(e, card, "WeightTxt", {{1, 1}, {-160, -140}, {300, 60}}, "", 31, kInk);
    item.bounceTxt =
        MakeLabel(e, card, "BounceTxt", {{1, 1}, {-160, -200}, {300, 60}}, "", 31, kInk);
    // A sticker across the portrait's legs: clear of the hair, the name and the button.
    GameObject& owned = MakePanel(e, card, "OwnedImage", {{0, 1}, {100, -184}, {150, 44}}, kGreen);
    MakeLabel(e, owned, "OwnedTxt", {{0.5f, 0.5f}, {}, {150, 44}}, "OWNED", 28);
    item.OwnedImage = owned;

    // The button's top edge is 210 below the card's top, 4 below the sticker's bottom edge at 206.
    auto& button = MakeButton(e, card, "BuyButton", {{0.5f, 0}, {0, 90}, {460, 160}}, "",
                              engine::Color::White(), ENGINE_BIND(&item, SkinItem::OnBuyButton));
    item.buyButton = button.Object();
    // MakeButton returns the button, so its label is looked up among the children; it is there
    // even though its text is empty.
    item.buyButtonTxt = button.Object().GetComponentInChildren<engine::ui::Text>(true);
    item.buyButtonTxt->fontSize = 46;
}

// The prompt is shared by the cards: the screen gets the root to show, and the panel gets the
// message and the confirm button to fill in.
void BuildPrompt(engine::Engine& e, GameObject& canvas, SkinSelection& screen) {
    GameObject& root = MakeFill(e, &canvas, "ConfirmationPanel");
    root.AddComponent<engine::ui::Image>().color = kDim;
    auto& panel = root.AddComponent<ConfirmationPanel>();
    GameObject& body = MakePanel(e, root, "Body", {{0.5f, 0.5f}, {0, 80}, {880, 700}}, kCard);
    AddGrowIn(body);
    panel.textMesh =
        MakeLabel(e, body, "Message", {{0.5f, 1}, {0, -270}, {720, 300}}, "", 58, kInk);
    // The click bound here only closes the prompt. The caption starts empty and is reached through
    // confirmButtonTxt.
    auto& confirm = MakeButton(e, body, "ConfirmButton", {{0.5f, 0}, {0, 150}, {520, 160}}, "",
                               kPink, SetActiveBinding(root, false));
    panel.confirmButton = confirm.Object();
    panel.confirmButtonTxt = confirm.Object().GetComponentInChildren<engine::ui::Text>(true);
    MakeButton(e, body, "CloseButton", {{1, 1}, {-95, -95}, {150, 150}}, "X", kPlum,
               SetActiveBinding(root, false));
    screen.confirmationPanel = root;
    // Hidden once everything in it is built and linked, so the scene opens without the prompt.
    root.SetActive(false);
}

}  // namespace

void BuildSkinScene(engine::Engine& e) {
    GameObject& canvas = menu::MakeScreenCanvas(e, "SkinCanvas");
    // Has to exist before the title bar and PLAY, whose clicks are bound to it.
    auto& screen = canvas.AddComponent<SkinSelection>();
    screen.Green = menu::SolidPicture("Green", kGreen);
    screen.Yellow = menu::SolidPicture("Yellow", kYellow);
    screen.Gray = menu::SolidPicture("Gray", kGray);
    const menu::MenuFrame frame = menu::BuildTitleBar(
        e, canvas, "SKINS", ENGINE_BIND(&screen, SkinSelection::BackButtonClick));
    screen.coinTxt = frame.coins;
    GameObject& content = *frame.canvas;
    // The page count is rounded up: 6 skins at 4 a page give (6 + 3) / 4 = 2 pages, the second
    // holding two cards. The loop below relies on this, as it picks a page by i / kCardsPerPage
    // without a check.
    const SkinPages pages = BuildSkinPages(e, content, kPagesTop,
                                           (game::kSkinCount + kCardsPerPage - 1) / kCardsPerPage);
    for (int i = 0; i < game::kSkinCount; ++i)
        BuildCard(e, *pages.pages[static_cast<std::size_t>(i / kCardsPerPage)], i);
    MakeButton(e, content, "NextButton", {{0.5f, 0}, {0, 265}, {560, 150}}, "PLAY", kPink,
               ENGINE_BIND(&screen, SkinSelection::NextButtonClick));
    BuildPrompt(e, canvas, screen);  // its shade covers the whole screen
}

// Hands over the builder under the scene's name; nothing is built here.
void RegisterSkinScene(engine::SceneRegistry& registry) {
    registry.Add(kSkinScene, BuildSkinScene);
}

}  // namespace scenes::skins
