/*
 * Flattens the active canvases into one list of nodes and supplies the geometry that drawing and
 * hit testing share. BuildUiTree collects and sorts the outermost canvases, then Walker goes down
 * each one, passing the parent's rectangle, placement and clip to the children. Rectangles stay in
 * canvas units and only the placement leads to pixels, whereas clips are already pixel boxes. The
 * nodes point at the objects without owning them, so a list is good only while those objects live.
 */
#include "platform/gles/UiTree.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace platform::gles {

using engine::Rect;
using engine::Vec2;

// Inverts the 2 x 2 part, then picks the shift that undoes the old one. For scale 2 and tx 10 the
// result has scale 0.5 and tx -5, so pixel 10 goes back to 0.
std::optional<Affine2> Affine2::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return std::nullopt;
    const float inv = 1 / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

float Affine2::ScaleX() const {
    return std::sqrt(a * a + b * b);
}
float Affine2::ScaleY() const {
    return std::sqrt(c * c + d * d);
}

// The inner placement is applied first, then the outer one, so the order of the operands matters.
Affine2 operator*(const Affine2& o, const Affine2& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
}

Affine2 Affine2::About(Vec2 pivot, float sx, float sy, float degrees, Vec2 shift) {
    const float r = degrees * engine::kDeg2Rad;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    // translate(pivot + shift) * rotate * scale * translate(-pivot)
    Affine2 m{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
    // With no shift yet, the matrix moves the pivot; the shift then brings it back to its place
    // plus the offset. For pivot (100, 50) and scale 2 it lands on (200, 100), so the shift is
    // (-100, -50) and the pivot stays put.
    const Vec2 moved = m.Apply(pivot);
    m.tx = pivot.x + shift.x - moved.x;
    m.ty = pivot.y + shift.y - moved.y;
    return m;
}

std::array<Vec2, 4> PixelCorners(const UiNode& n) {
    const Rect& r = n.rect;
    return {n.toPixels.Apply({r.x, r.y}), n.toPixels.Apply({r.x + r.width, r.y}),
            n.toPixels.Apply({r.x + r.width, r.y + r.height}),
            n.toPixels.Apply({r.x, r.y + r.height})};
}

// For a turned node the box is larger than the node: a 100 x 100 square at 45 degrees gives about
// 141 x 141.
Rect PixelBounds(const UiNode& node) {
    const auto corners = PixelCorners(node);
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// No first clip means no limit. Rectangles that do not meet give a zero size, not a missing value,
// since that would mean unclipped: 0-100 and 150-200 give width 0 at 150.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->x, b.x);
    const float y0 = std::max(a->y, b.y);
    const float x1 = std::min(a->x + a->width, b.x + b.width);
    const float y1 = std::min(a->y + a->height, b.y + b.height);
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Takes the pixel back into the node's own units, which makes the test exact for turned nodes as
// well. A node squashed to a line cannot be hit.
bool HitTest(const UiNode& node, Vec2 pixel) {
    if (node.clip && !engine::ui::Contains(*node.clip, pixel)) return false;
    const auto inverse = node.toPixels.Inverse();
    return inverse && engine::ui::Contains(node.rect, inverse->Apply(pixel));
}

namespace {

// Depth-first walk that appends a node before its children, so children are drawn over their
// parent.
struct Walker {
    const engine::Screen& screen;
    const ExtraScale& extraScale;
    std::vector<UiNode>& out;

    void Visit(engine::GameObject& object, const Rect& parentRect, const Affine2& parentPlacement,
               const std::optional<Rect>& clip, int depth, bool isCanvasRoot) {
        // An inactive object takes its whole subtree out of the list.
        if (!object.ActiveInHierarchy()) return;
        const auto* rt = object.GetComponent<engine::ui::RectTransform>();
        // The canvas root already has its final rectangle. An object without a RectTransform
        // passes on its parent's rectangle and turns about the centre.
        const Rect rect = isCanvasRoot ? parentRect
                          : rt         ? engine::ui::ChildRect(parentRect, *rt)
                                       : parentRect;
        const Vec2 pivot =
            rt ? Vec2{rect.x + rect.width * rt->pivot.x, rect.y + rect.height * rt->pivot.y}
               : Vec2{rect.x + rect.width / 2, rect.y + rect.height / 2};
        const engine::Transform& t = object.GetTransform();
        // The extra scale goes into the placement that children inherit, so a label on a pressed
        // button shrinks with it.
        const float extra = extraScale ? extraScale(object) : 1.0f;
        const engine::Vec3 s = t.LocalScale();
        const engine::Vec3 p = t.LocalPosition();
        const Affine2 own = isCanvasRoot ? Affine2{}
                                         : Affine2::About(pivot, s.x * extra, s.y * extra,
                                                          t.LocalEulerAngles().z, {p.x, p.y});
        // The object's own placement works in canvas units, so it comes first and the canvas scale
        // at the root last.
        UiNode node{&object, rect, parentPlacement * own, clip, depth};
        out.push_back(node);

        std::optional<Rect> childClip = clip;
        if (const auto* scroll = object.GetComponent<engine::ui::ScrollView>()) {
            // Without a viewport the scroll view's own box clips all its children. The scroll view
            // itself keeps the outer clip.
            if (!scroll->viewport) childClip = Intersect(clip, PixelBounds(node));
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            engine::GameObject& child = object.Child(i);
            // A scroll view's viewport clips what lies inside it.
            std::optional<Rect> clipForChild = childClip;
            if (const auto* scroll = object.GetComponent<engine::ui::ScrollView>();
                scroll && scroll->viewport && &scroll->viewport->Object() == &child) {
                const auto* vrt = child.GetComponent<engine::ui::RectTransform>();
                if (vrt) {
                    // The viewport's box is worked out before it is visited, because the clip also
                    // applies to the viewport's own node. Only a direct child is recognised here;
                    // its siblings, such as scrollbars, keep the outer clip.
                    UiNode probe{&child, engine::ui::ChildRect(rect, *vrt), node.toPixels, clip, 0};
                    clipForChild = Intersect(clip, PixelBounds(probe));
                }
            }
            Visit(child, rect, node.toPixels, clipForChild, depth + 1, false);
        }
    }
};

}  // namespace

std::vector<UiNode> BuildUiTree(engine::Engine& engine, const ExtraScale& extraScale) {
    struct Root {
        engine::GameObject* object;
        int order;
        std::size_t sequence;
    };
    std::vector<Root> roots;
    engine.ForEachObject([&](engine::GameObject& o) {
        if (!o.ActiveInHierarchy()) return false;
        if (const auto* canvas = o.GetComponent<engine::ui::Canvas>()) {
            if (canvas->Enabled()) roots.push_back({&o, canvas->sortOrder, roots.size()});
            return false;  // nested canvases draw as part of their outer one
        }
        return true;
    });
    // Stable, so canvases with equal order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Root& a, const Root& b) { return a.order < b.order; });

    std::vector<UiNode> nodes;
    Walker walker{engine.screen, extraScale, nodes};
    for (const Root& root : roots) {
        const float scale = engine::ui::CanvasScaleOf(*root.object, engine.screen);
        const Rect canvasRect = engine::ui::CanvasRect(*root.object, engine.screen);
        walker.Visit(*root.object, canvasRect, Affine2::Scale(scale, scale), std::nullopt, 0, true);
    }
    return nodes;
}

}  // namespace platform::gles
