/*
 * Scrolls by changing the content's anchored position. Drags and glides both go through
 * MoveContent, which shifts the content and then corrects it back to the view. While dragging,
 * Drag sums the movement in dragMoved_ and OnAfterFrame turns the sum into a velocity; after
 * release, with inertia on, that velocity drives the glide until it decays or meets an edge.
 * Scrollbars are updated last, from the corrected position.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/RectLayout.h"

namespace engine::ui {

namespace {
constexpr float kStopSpeed = 1.0f;  // reference units per second below which a glide ends

// Share of the hidden length already scrolled past: a view from 0 of size 100 over content from
// -50 of size 300 has 200 of room and gives 0.25.
float AxisPosition(float viewMin, float viewSize, float contentMin, float contentSize) {
    const float room = contentSize - viewSize;
    if (room <= 0) return 0;
    return Clamp01((viewMin - contentMin) / room);
}

// Shift along one axis that puts [contentMin, contentMin + contentSize] back around the view.
float AxisBounds(float viewMin, float viewSize, float contentMin, float contentSize) {
    // For a view from 0 to 100 and content of size 300: content starting at 20 shifts by -20, and
    // content starting at -250 ends at 50, so it shifts by 50.
    if (contentSize <= viewSize) return viewMin - contentMin;  // too small: pin to the start
    const float contentMax = contentMin + contentSize;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMin + viewSize) return viewMin + viewSize - contentMax;
    return 0;
}
}  // namespace

template <class Fn>
void ScrollView::ForEachHandler(Fn&& fn) {
    // Handlers may change the object's components: take the list first.
    const auto components = Object().Components();
    // The copied list may still hold a component that an earlier handler destroyed, hence the
    // check before each call.
    for (const auto& c : components)
        if (auto* handler = dynamic_cast<DragHandler*>(c.get()); handler && !c->IsDestroyed())
            Engine::CallSafely([&] { fn(*handler); });
}

void ScrollView::BeginDrag(const PointerEventData& event) {
    dragging_ = true;
    dragMoved_ = {};
    velocity = {};
    ForEachHandler([&](DragHandler& h) { h.OnBeginDrag(event); });
}

void ScrollView::Drag(const PointerEventData& event) {
    if (!dragging_) return;
    const Vec2 delta{horizontal ? event.delta.x : 0, vertical ? event.delta.y : 0};
    MoveContent(delta);
    // Several drag events can fall in one frame, so they add up until OnAfterFrame reads and
    // clears the sum.
    dragMoved_ = dragMoved_ + delta;
    ForEachHandler([&](DragHandler& h) { h.OnDrag(event); });
}

void ScrollView::EndDrag(const PointerEventData& event) {
    if (!dragging_) return;
    dragging_ = false;
    ForEachHandler([&](DragHandler& h) { h.OnEndDrag(event); });
}

// Ends a drag without calling OnEndDrag; an EndDrag arriving afterwards returns early.
void ScrollView::OnDisabled() {
    dragging_ = false;
    velocity = {};
}

Rect ScrollView::ViewRect() const {
    const Screen& screen = GetEngine().screen;
    if (RectTransform* v = viewport.Get()) return ResolveRect(v->Object(), screen);
    return ResolveRect(Object(), screen);
}

// Needs content to be set; the callers check that first.
Rect ScrollView::ContentRect() const {
    return ResolveRect(content->Object(), GetEngine().screen);
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!content) return {};
    const Rect view = ViewRect();
    const Rect c = ContentRect();
    return {AxisPosition(view.x, view.width, c.x, c.width),
            AxisPosition(view.y, view.height, c.y, c.height)};
}

Vec2 ScrollView::OutOfBounds() const {
    const Rect view = ViewRect();
    const Rect c = ContentRect();
    return {horizontal ? AxisBounds(view.x, view.width, c.x, c.width) : 0,
            vertical ? AxisBounds(view.y, view.height, c.y, c.height) : 0};
}

void ScrollView::MoveContent(Vec2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    c->anchoredPosition = c->anchoredPosition + delta;
    // Measured after the shift, so the correction covers just the overshoot.
    const Vec2 back = OutOfBounds();
    c->anchoredPosition = c->anchoredPosition + back;
    // Hitting an edge ends the glide on that axis.
    if (back.x != 0) velocity.x = 0;
    if (back.y != 0) velocity.y = 0;
}

void ScrollView::OnAfterFrame() {
    if (!content) return;
    const float dt = GetEngine().GetTime().DeltaTime();
    if (dragging_) {
        if (dt > 0) {
            // Blends towards the measured speed to smooth out jitter: 10 units in a 0.02 s frame
            // measure 500 per second, and from rest the velocity becomes 20% of that, 100.
            const Vec2 measured = dragMoved_ * (1.0f / dt);
            velocity = {LerpUnclamped(velocity.x, measured.x, Clamp01(dt * 10)),
                        LerpUnclamped(velocity.y, measured.y, Clamp01(dt * 10))};
        }
        dragMoved_ = {};
    } else if (inertia && (velocity.x != 0 || velocity.y != 0) && dt > 0) {
        MoveContent(velocity * dt);
        // The power makes the decay independent of frame rate: at 0.135, two steps of 0.5 s keep
        // about 0.367 each, the same as one second.
        velocity = velocity * std::pow(decelerationRate, dt);
        if (std::fabs(velocity.x) < kStopSpeed) velocity.x = 0;
        if (std::fabs(velocity.y) < kStopSpeed) velocity.y = 0;
    } else if (!inertia) {
        velocity = {};
    }
    SyncScrollbars();
}

void ScrollView::SyncScrollbars() {
    if (!horizontalScrollbar && !verticalScrollbar) return;
    const Vec2 position = NormalizedPosition();
    const Rect view = ViewRect();
    const Rect c = ContentRect();
    // SetValue raises the bar's change list when the value differs, so game listeners can run from
    // here.
    if (Scrollbar* h = horizontalScrollbar.Get()) {
        h->SetValue(position.x);
        h->SetSize(c.width > 0 ? view.width / c.width : 1);
    }
    if (Scrollbar* v = verticalScrollbar.Get()) {
        v->SetValue(position.y);
        v->SetSize(c.height > 0 ? view.height / c.height : 1);
    }
}

}  // namespace engine::ui
