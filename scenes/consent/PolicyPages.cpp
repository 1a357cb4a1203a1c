/*
 * Builds a card with a heading, a stack of page objects made from a constant table, and two arrow
 * buttons, then gives the stack and the arrows to a CtrPanel on the card. The pages share one
 * position and size, so they would overlap if more than one were active.
 */
#include "scenes/consent/PolicyPages.h"

#include <array>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/presentation/pager/CtrPanel.h"
#include "scenes/widgets/Widgets.h"

namespace scenes::consent {
namespace {

using engine::GameObject;
using namespace widgets;

struct Page {
    const char* heading;  // the page's name, which the pager shows as the card's heading
    const char* body;
};

// Table order is page order; the loop below follows the array's size, so a new entry needs no
// other change.
constexpr std::array kPages = {
    Page{"ON THIS DEVICE",
         "Your progress, coins, skins and settings are kept on this device. Removing the game "
         "removes them."},
    Page{"ADS",
         "Ads come from two ad networks, which are told whether you consented. With your "
         "consent they may use data about this device to choose the ads you see."},
    Page{"YOUR CHOICE",
         "You can change your consent at any time in Settings, where reminders and vibration "
         "can be switched off too."},
};

constexpr float kWidth = 940;
constexpr float kHeadingHeight = 110;
constexpr engine::Vec2 kArrow{280, 150};

}  // namespace

void BuildPolicyPages(engine::Engine& e, GameObject& parent, float y, float height) {
    GameObject& card =
        MakePanel(e, parent, "Card", {{0.5f, 0.5f}, {0, y}, {kWidth, height}}, kCard);
    // The heading first: the pager takes the first label on its object or below as its title.
    MakeLabel(e, card, "PageTitle",
              {{0.5f, 1}, {0, -40 - kHeadingHeight / 2}, {700, kHeadingHeight}}, kPages[0].heading,
              64, kPlum);
    // The 120 covers the gaps around heading, body and arrows. A height of 720 leaves 720 - 110 -
    // 150 - 120 = 340 for the text; the height must exceed 380 to leave any.
    const float bodyHeight = height - kHeadingHeight - kArrow.y - 120;
    GameObject& pages = MakeRect(e, card, "Pages", {{0.5f, 0.5f}, {}, {kWidth, height}});
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        GameObject& page =
            MakeRect(e, pages, kPages[i].heading, {{0.5f, 0.5f}, {}, {kWidth, height}});
        auto& body = MakeLabel(e, page, "Body", {{0.5f, 0.5f}, {0, 10}, {840, bodyHeight}},
                               kPages[i].body, 50, kInk);
        body.bold = false;
        // Starts on the first page, matching the heading text set above.
        page.SetActive(i == 0);
    }
    // Added before the arrows, since their click bindings take its address.
    auto& pager = card.AddComponent<CtrPanel>();
    pager.panelTransform = pages;
    const float arrowY = 30 + kArrow.y / 2;
    pager.arrowBack = MakeButton(e, card, "PageBack", {{0, 0}, {40 + kArrow.x / 2, arrowY}, kArrow},
                                 "< BACK", kTeal, ENGINE_BIND(&pager, CtrPanel::Click_Prev))
                          .Object();
    pager.arrowNext =
        MakeButton(e, card, "PageNext", {{1, 0}, {-40 - kArrow.x / 2, arrowY}, kArrow}, "NEXT >",
                   kTeal, ENGINE_BIND(&pager, CtrPanel::Click_Next))
            .Object();
}

}  // namespace scenes::consent
