#pragma once
// A scroll view: the player drags a content rectangle inside a visible area (the viewport, or the
// view's own rectangle). Movement is limited to the switched-on axes and kept inside the viewport;
// after a drag the content glides on with a velocity that decays. Drag begin, movement and end are
// passed on to every DragHandler component on the scroll view's object.
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine::ui {

// A pointer event in the canvas's reference units.
struct PointerEventData {
    Vec2 position;
    Vec2 delta;  // since the previous event of the same drag
};

// Implemented by components that want the drag events of the scroll view on their object.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& /*event*/) {}
    virtual void OnDrag(const PointerEventData& /*event*/) {}
    virtual void OnEndDrag(const PointerEventData& /*event*/) {}
};

class ScrollView : public Component {
  public:
    // scene data
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // unset: the view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the velocity left after one second
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    // run-time state; the game may set it to zero to stop a glide
    Vec2 velocity{};  // reference units per second

    // drag, as the platform's input routing reports it
    void BeginDrag(const PointerEventData& event);
    void Drag(const PointerEventData& event);
    void EndDrag(const PointerEventData& event);
    [[nodiscard]] bool Dragging() const { return dragging_; }

    // 0 at the start (left, bottom) to 1 at the end; 0 when the content fits the viewport.
    [[nodiscard]] Vec2 NormalizedPosition() const;

    // Glides with the velocity and keeps the scrollbars in step, after the game's updates.
    void OnAfterFrame() override;
    void OnDisabled() override;

  private:
    [[nodiscard]] Rect ViewRect() const;
    [[nodiscard]] Rect ContentRect() const;
    // The shift that brings the content back inside the viewport on the movable axes.
    [[nodiscard]] Vec2 OutOfBounds() const;
    void MoveContent(Vec2 delta);
    void SyncScrollbars();
    template <class Fn>
    void ForEachHandler(Fn&& fn);

    bool dragging_ = false;
    Vec2 dragMoved_{};  // movement since the last frame, for the velocity estimate
};

}  // namespace engine::ui
