/*
 * Lays out the active children of a scroll view's content as view-sized pages and moves the
 * content to bring one page into view. SetPagePositions fills _pagePositions with the content
 * position for each page; paging, clamping and the nearest-page search read that list, so counting
 * and layout must come first. Drags and buttons end in LerpToPage, which only sets a target, and
 * OnFrame moves the content toward it. Indicator icons are used only when their number matches the
 * pages. ResetFromDelete repeats the setup after a delay and then deactivates the object.
 */
#include "game/presentation/pager/ScrollSnapRect.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Scrollbar.h"

namespace {

constexpr float kSnapDistanceSquared = 0.25f;  // within 0.5 of the page
constexpr double kResetDelay = 0.5;

float SquaredDistance(engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void ScrollSnapRect::TakeScrollView() {
    _scrollRectComponent = GetComponent<engine::ui::ScrollView>();
    _scrollRectRect = GetComponent<engine::ui::RectTransform>();
    _container = _scrollRectComponent->content;
}

// Adds to _pageCount without clearing it, so the count must be 0 beforehand: Reset zeroes it, and
// the first frame relies on the field's initial 0.
void ScrollSnapRect::CountPages(bool logNames) {
    engine::GameObject& content = _container->Object();
    for (std::size_t i = 0; i < content.ChildCount(); ++i) {
        engine::GameObject& child = content.Child(i);
        if (!child.ActiveSelf()) continue;
        ++_pageCount;
        if (logNames) engine::Log::Info("name is " + child.name);
    }
}

// Exactly one enabled axis decides the direction; both or neither is ambiguous and falls back to
// horizontal.
void ScrollSnapRect::ChooseDirection() {
    const bool h = _scrollRectComponent->horizontal;
    const bool v = _scrollRectComponent->vertical;
    if (h != v) {
        _horizontal = h;
        return;
    }
    engine::Log::Warning(
        "Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = true;
}

// The order matters: counting needs the container, layout needs the count and direction, SetPage
// needs the positions, and the icons are matched against the count.
void ScrollSnapRect::OnFirstFrame() {
    TakeScrollView();
    CountPages(false);
    engine::Log::Info("count page" + std::to_string(_pageCount));
    ChooseDirection();
    _lerp = false;
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    if (_showPageSelection) SetPageSelection(startingPage);
}

// The content is made count views long and the pages are spread evenly around 0. With a width of
// 100 and 3 pages, the content is 300 wide, the children sit at x -100, 0 and 100, and the stored
// content positions are 100, 0 and -100. Vertical pages run from the top down, so the children's y
// goes 100, 0, -100.
void ScrollSnapRect::SetPagePositions() {
    // The visible area as laid out on its canvas, whatever its anchors.
    const engine::Rect visible =
        engine::ui::ResolveRect(_scrollRectRect->Object(), GetEngine().screen);
    // Cut to whole units, so the halvings below are integer divisions: with w 101 and 3 pages the
    // first page sits at 0 - 151 + 50 = -101.
    const auto w = static_cast<std::int32_t>(visible.width);
    const auto h = static_cast<std::int32_t>(visible.height);
    // 64-bit, so a huge page count cannot overflow the sums
    const std::int64_t count = _pageCount;
    engine::ui::RectTransform& content = *_container;
    // The anchored position set here is provisional: both callers go on to SetPage, which
    // overwrites it whenever a page exists.
    if (_horizontal) {
        content.sizeDelta = {static_cast<float>(w * count), 0};
        content.anchoredPosition = {static_cast<float>(w * count / 2), 0};
    } else {
        content.sizeDelta = {0, static_cast<float>(h * count)};
        content.anchoredPosition = {0, static_cast<float>(h * count / 2)};
    }
    _pagePositions.clear();
    // The pages are the active children, counted as they were: an inactive child takes no page's
    // place (placed by child index, it did, and the last page was never placed).
    engine::GameObject& holder = content.Object();
    std::int64_t i = 0;
    for (std::size_t c = 0; c < holder.ChildCount() && i < count; ++c) {
        engine::GameObject& page = holder.Child(c);
        if (!page.ActiveSelf()) continue;
        auto* child = page.GetComponent<engine::ui::RectTransform>();
        if (!child)
            throw engine::NullReferenceError("A page of the scroll view has no RectTransform.");
        const engine::Vec2 position =
            _horizontal ? engine::Vec2{static_cast<float>(i * w - (w * count) / 2 + w / 2), 0}
                        : engine::Vec2{0, static_cast<float>((h * count) / 2 - h / 2 - i * h)};
        child->anchoredPosition = position;
        // Moving the content by the opposite of a child's offset brings that child into view,
        // hence the negation.
        _pagePositions.push_back({-position.x, -position.y});
        ++i;
    }
}

// _pageCount is public and may be changed from outside, so the number of placed pages limits the
// index too. With none placed, last is -1 and the outer max keeps the upper bound at 0, because
// std::clamp needs its bounds in order.
std::int32_t ScrollSnapRect::ClampPage(std::int32_t page) const {
    const auto last = static_cast<std::int32_t>(_pagePositions.size()) - 1;
    return std::clamp(page, 0, std::max(std::min(_pageCount - 1, last), 0));
}

// With no pages there is nothing to show or glide to (an index error at every press, before).
void ScrollSnapRect::SetPage(std::int32_t aPageIndex) {
    if (_pagePositions.empty()) return;
    const std::int32_t n = ClampPage(aPageIndex);
    _container->anchoredPosition = engine::At(_pagePositions, n);
    _currentPage = n;
}

// _currentPage changes at once, before the content arrives, so a second press during a glide
// continues from the new target: two quick nexts from page 0 head for page 2.
void ScrollSnapRect::LerpToPage(std::int32_t aPageIndex) {
    if (_pagePositions.empty()) return;
    const std::int32_t n = ClampPage(aPageIndex);
    _lerpTo = engine::At(_pagePositions, n);
    _lerp = true;
    _currentPage = n;
}

void ScrollSnapRect::NextScreen() {
    engine::Log::Info("page next");
    LerpToPage(_currentPage + 1);
}

void ScrollSnapRect::PreviousScreen() {
    engine::Log::Info("page previouse");
    LerpToPage(_currentPage - 1);
}

void ScrollSnapRect::FinishGlide() {
    _container->anchoredPosition = _lerpTo;
    _lerp = false;
    // Cleared so that no leftover scroll speed carries the content off the page it has just
    // reached.
    _scrollRectComponent->velocity = {0, 0};
}

void ScrollSnapRect::OnFrame() {
    if (_lerp) {
        // The share of the remaining way covered this frame: at rate 10 and 0.02 s it is 0.2, so
        // 100 units left become 80. The cap at 1 keeps a long frame from overshooting.
        const float t = std::min(decelerationRate * GetEngine().GetTime().DeltaTime(), 1.0f);
        engine::Log::Info("ssdsds" + engine::FloatText(t));
        engine::Vec2& at = _container->anchoredPosition;
        at = at + (_lerpTo - at) * t;
        if (SquaredDistance(at, _lerpTo) < kSnapDistanceSquared) {
            engine::Log::Info("stop is called 111");
            FinishGlide();
        }
        // With icons on, a glide is completed in its first frame whatever the distance, so the
        // content already stands on the target when the nearest page is looked up.
        if (_showPageSelection) {
            engine::Log::Info("stop is called");
            engine::Log::Info("stop is called 111");
            FinishGlide();
            SetPageSelection(GetNearestPage());
        }
    }
    UpdateButtons();
}

void ScrollSnapRect::UpdateButtons() {
    if (_pageCount < 1) {  // nothing to page: no arrows
        if (nextButton) nextButton->SetActive(false);
        if (prevButton) prevButton->SetActive(false);
        return;
    }
    auto* bar = GetComponentInChildren<engine::ui::Scrollbar>(true);
    if (!bar) return;
    const float value = bar->Value();
    // At an end the other way is open whenever there is another page: with indicator icons a
    // glide ends within one frame, so the bar goes from one end to the other with no value in
    // between that would bring the other button back.
    const bool another = _pageCount > 1;
    // With a single page, another is false, so both buttons are hidden at either end value.
    if (nextButton) nextButton->SetActive(value == 1 ? false : value == 0 ? another : true);
    if (prevButton) prevButton->SetActive(value == 0 ? false : value == 1 ? another : true);
}

std::int32_t ScrollSnapRect::GetNearestPage() const {
    if (_pagePositions.empty()) return _currentPage;
    const engine::Vec2 at = _container->anchoredPosition;
    std::int32_t nearest = 0;
    float best = SquaredDistance(at, _pagePositions[0]);
    for (std::size_t i = 1; i < _pagePositions.size(); ++i) {
        const float d = SquaredDistance(at, _pagePositions[i]);
        // The strict comparison keeps the lower index when two pages are equally near.
        if (d < best) {
            best = d;
            nearest = static_cast<std::int32_t>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::OnBeginDrag(const engine::ui::PointerEventData& /*event*/) {
    // Stops a running glide so that OnFrame does not pull the content against the finger.
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag(const engine::ui::PointerEventData& event) {
    // The first drag event only records the starting point; its own delta is not added to
    // _pointerMoved.
    if (!_dragging) {
        _dragging = true;
        _startPosition = _container->anchoredPosition;
        _pointerMoved = {};
        return;
    }
    _pointerMoved = _pointerMoved + event.delta;
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::OnEndDrag(const engine::ui::PointerEventData& /*event*/) {
    const engine::Vec2 at = _container->anchoredPosition;
    // Positive means forward. Horizontally, content dragged left from 0 to -30 gives 30;
    // vertically, content dragged up from 0 to 30 gives 30 as well.
    float difference = _horizontal ? _startPosition.x - at.x : at.y - _startPosition.y;
    // Our scroll view holds the content at its ends instead of letting it stretch past them, so
    // a drag on past the last page moves no content: the finger's own movement tells its way.
    if (difference == 0) difference = _horizontal ? -_pointerMoved.x : _pointerMoved.y;
    // A difference still at 0 here counts as backward.
    if (difference > 0) {
        NextScreen();
    } else {
        PreviousScreen();
    }
    _dragging = false;
}

void ScrollSnapRect::InitPageSelection() {
    // Inactive icons count here, unlike inactive pages. An unset picture or icon holder switches
    // the icons off without a warning.
    _showPageSelection = unselectedPage && selectedPage && pageSelectionIcons && _pageCount > 0 &&
                         static_cast<std::int32_t>(pageSelectionIcons->ChildCount()) == _pageCount;
    if (unselectedPage && selectedPage && pageSelectionIcons && !_showPageSelection)
        engine::Log::Warning(
            "Different count of pages and selection icons - will not show page selection");
    if (!_showPageSelection) return;
    // -1 stands for no icon marked yet, so the next SetPageSelection has nothing to unmark and
    // cannot return early.
    _previousPageSelectionIndex = -1;
    _pageSelectionImages.clear();
    for (std::size_t i = 0; i < pageSelectionIcons->ChildCount(); ++i) {
        auto* image = pageSelectionIcons->Child(i).GetComponent<engine::ui::Image>();
        if (!image)
            engine::Log::Warning("Page selection icon at position " + std::to_string(i) +
                                 " is missing Image component");
        _pageSelectionImages.emplace_back(image);
    }
}

void ScrollSnapRect::SetPageSelection(std::int32_t aPageIndex) {
    // OnDrag calls this for each movement after the first, so an unchanged page must cost nothing.
    if (_previousPageSelectionIndex == aPageIndex) return;
    if (_previousPageSelectionIndex >= 0) {
        engine::Log::Info(std::to_string(_previousPageSelectionIndex));
        auto& previous = engine::At(_pageSelectionImages, _previousPageSelectionIndex);
        previous->sprite = unselectedPage;
        previous->SetNativeSize();
    }
    auto& icon = engine::At(_pageSelectionImages, aPageIndex);
    icon->sprite = selectedPage;
    icon->SetNativeSize();
    _previousPageSelectionIndex = aPageIndex;
}

void ScrollSnapRect::ResetFromDelete() {
    Invoke(kResetDelay, [this] { Reset(); });
}

void ScrollSnapRect::Reset() {
    for (auto& icon : _pageSelectionImages)
        if (icon) icon->sprite = unselectedPage;
    if (!_pageSelectionImages.empty() && _pageSelectionImages.front())
        _pageSelectionImages.front()->sprite = selectedPage;
    engine::Log::Info("reset start");
    _currentPage = 0;
    _lerp = _dragging = _showPageSelection = false;
    _startPosition = {0, 0};
    TakeScrollView();
    _pageCount = 0;
    CountPages(true);
    engine::Log::Info("Reset Count" + std::to_string(_pageCount));
    startingPage = 0;
    ChooseDirection();
    _lerp = false;
    // Laid out again too: the pages left after a deletion close up instead of keeping its gap.
    SetPagePositions();
    SetPage(0);
    InitPageSelection();
    // Comes last, once the layout is rebuilt; the object stays inactive until something activates
    // it again.
    Object().SetActive(false);
}
