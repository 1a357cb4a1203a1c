#include "scenes/skins/SkinPages.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "game/presentation/pager/ScrollSnapRect.h"
#include "scenes/game/hud/HudWidgets.h"

namespace scenes::skins {
namespace {

using engine::GameObject;
using namespace scenes::game::hud;

constexpr float kViewWidth = 1080;  // a page is the whole width of the reference screen
constexpr float kDotsGap = 90;      // from the view's bottom edge to the dots' centre

// A flat dot of one colour whose picture has the size it is drawn at (the view sizes its icons
// to their pictures).
std::shared_ptr<const engine::ui::Picture> Dot(const char* name, engine::Color color, int w,
                                               int h) {
    auto p = std::make_shared<engine::ui::Picture>();
    p->name = name;
    p->width = w;
    p->height = h;
    const auto channel = [](float c) { return static_cast<unsigned char>(c * 255 + 0.5f); };
    for (int i = 0; i < w * h; ++i)
        for (float c : {color.r, color.g, color.b, color.a}) p->pixels.push_back(channel(c));
    return p;
}

}  // namespace

SkinPages BuildSkinPages(engine::Engine& e, GameObject& parent, float top, int pageCount) {
    SkinPages made;
    GameObject& view = MakeRect(e, parent, "SkinPages",
                                {{0.5f, 1}, {0, top - kPageHeight / 2}, {kViewWidth, kPageHeight}});
    auto& scroll = view.AddComponent<engine::ui::ScrollView>();
    scroll.vertical = false;
    // The content is laid out by the pager on its first frame: one page wide per page, as high as
    // the view, centred on it.
    GameObject& content = MakeRect(e, view, "Pages", {{0.5f, 0.5f}, {}, {kViewWidth, 0}});
    auto& contentRect = *content.GetComponent<engine::ui::RectTransform>();
    contentRect.anchorMin = {0.5f, 0};
    contentRect.anchorMax = {0.5f, 1};
    scroll.content = contentRect;
    // No track to see (a rectangle of no size): the bar only tells the pager when the view is at
    // either end; the dots show the page.
    auto& bar =
        MakeRect(e, view, "PageBar", {{0.5f, 0}, {}, {0, 0}}).AddComponent<engine::ui::Scrollbar>();
    scroll.horizontalScrollbar = bar;
    for (int i = 0; i < pageCount; ++i)
        made.pages.push_back(&MakeRect(e, content, "Page" + std::to_string(i),
                                       {{0.5f, 0.5f}, {}, {kViewWidth, kPageHeight}}));

    auto& pager = view.AddComponent<ScrollSnapRect>();
    const float dotsY = top - kPageHeight - kDotsGap;
    GameObject& dots = MakeRect(e, parent, "PageDots", {{0.5f, 1}, {0, dotsY}, {300, 60}});
    for (int i = 0; i < pageCount; ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(pageCount - 1) / 2) * 70;
        MakeRect(e, dots, "Dot" + std::to_string(i), {{0.5f, 0.5f}, {x, 0}, {28, 28}})
            .AddComponent<engine::ui::Image>()
            .rounded = true;
    }
    pager.unselectedPage = Dot("page_dot", {1, 1, 1, 0.8f}, 28, 28);
    pager.selectedPage = Dot("page_dot_selected", kPink, 56, 28);
    pager.pageSelectionIcons = dots;
    const engine::Vec2 arrow{150, 150};
    pager.prevButton = MakeButton(e, parent, "PrevPageButton", {{0.5f, 1}, {-300, dotsY}, arrow},
                                  "<", kTeal, ENGINE_BIND(&pager, ScrollSnapRect::PreviousScreen))
                           .Object();
    pager.nextButton = MakeButton(e, parent, "NextPageButton", {{0.5f, 1}, {300, dotsY}, arrow},
                                  ">", kTeal, ENGINE_BIND(&pager, ScrollSnapRect::NextScreen))
                           .Object();
    made.view = &view;
    return made;
}

}  // namespace scenes::skins
