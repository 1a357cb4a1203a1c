/*
 * Turns the node list built from the widget tree into textured quads over the finished frame. Draw
 * sets up blending, then walks the nodes in order, so later ones cover earlier ones, and DrawNode
 * picks the painters that fit the components on the object. They work in canvas units and hand
 * sub-rectangles to AddRect, which applies the node's placement. Quads wait in the batch, so a
 * change of clip has to flush it first. PressFeedback stands apart: it keeps a spring per button
 * between frames, and its scale reaches the quads only through the placements in the nodes.
 */
#include "platform/gles/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Wording.h"
#include "platform/gles/UiColors.h"

namespace platform::gles {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kPressedScale = 0.92f;
constexpr double kClickPulse = 0.12;  // seconds a code click shows as a press
constexpr Color kShadow{0, 0, 0, 0.18f};
constexpr Color kTrack{0, 0, 0, 0.22f};
constexpr Color kFill{0.36f, 0.80f, 0.42f, 1};

// The same colour at all four corners, so the quad shows no gradient. With a texture set later,
// this colour is the tint.
QuadStyle Plain(Color c) {
    QuadStyle s;
    s.colors = {c, c, c, c};
    return s;
}

// A sub-rectangle of a node (canvas units), drawn with the node's placement.
void AddRect(QuadBatch& batch, const UiNode& node, const Rect& r, QuadStyle style,
             float radiusShare = 0) {
    // The size is measured along the placement's own axes, so it stays right for a turned node,
    // where a pixel bounding box would be too large. The radius is a share of the shorter side:
    // 0.5 gives a pill, or a circle on a square.
    const float sx = node.toPixels.ScaleX();
    const float sy = node.toPixels.ScaleY();
    style.size = {r.width * sx, r.height * sy};
    style.cornerRadius = radiusShare * std::min(style.size.x, style.size.y);
    batch.Add({{node.toPixels.Apply({r.x, r.y}), node.toPixels.Apply({r.x + r.width, r.y}),
                node.toPixels.Apply({r.x + r.width, r.y + r.height}),
                node.toPixels.Apply({r.x, r.y + r.height})}},
              style);
}

// An enabled image replaces the built-in look of a slider or scrollbar on the same object, even if
// that image has no sprite.
bool ShowsPicture(const engine::GameObject& o) {
    const auto* image = o.GetComponent<engine::ui::Image>();
    return image && image->Enabled();
}

}  // namespace

// Advances the springs by one frame. The states are rebuilt from the nodes given, so a button that
// has left the tree loses its state and starts again at rest, and no key outlives its object past
// the next call.
void PressFeedback::Update(const std::vector<UiNode>& nodes, const engine::GameObject* pressed,
                           double now, float dt) {
    std::map<const engine::GameObject*, State> next;
    for (const UiNode& n : nodes) {
        const auto* button = n.object->GetComponent<engine::ui::Button>();
        if (!button) continue;
        State s = states_.count(n.object) ? states_[n.object] : State{};
        // A negative click time means no click yet. A click at 5.00 holds the pressed target until
        // just before 5.12, then the spring is released.
        const bool clicked =
            button->LastClickTime() >= 0 && now - button->LastClickTime() < kClickPulse;
        const float target = (n.object == pressed || clicked) ? kPressedScale : 1.0f;
        // A stiff, lightly damped spring: sinks within a frame or two, bounces back once.
        const float step = std::min(dt, 1.0f / 30);
        // Speed is updated before scale, and the new speed moves the scale. From rest at 1 with a
        // step of 1/30, speed becomes -0.08 * 900 / 30 = -2.4 and scale 0.92 at once; the
        // remaining speed carries it past. The cap on the step matters: a 0.1 s frame would throw
        // the scale to 0.28.
        s.speed += ((target - s.scale) * 900 - s.speed * 28) * step;
        s.scale += s.speed * step;
        // Both must be small before snapping, because a spring crossing its target at full speed
        // is also close to it.
        if (std::fabs(s.scale - target) < 1e-3f && std::fabs(s.speed) < 1e-2f) s = {target, 0};
        next[n.object] = s;
    }
    states_ = std::move(next);
}

float PressFeedback::ScaleOf(const engine::GameObject& object) const {
    const auto it = states_.find(&object);
    return it == states_.end() ? 1.0f : it->second.scale;
}

// Needs a current GL context and nodes in drawing order. It leaves depth testing off and blending
// on for whatever draws next.
void UiRenderer::Draw(const std::vector<UiNode>& nodes, engine::ui::Wording& wording,
                      QuadBatch& batch, int width, int height) {
    height_ = height;
    wording_ = &wording;
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's alpha builds up as coverage instead of being
    // multiplied by the source alpha twice.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch.Begin(width, height);
    // The remembered clip and the GL scissor state must agree, or SetClip would skip a change that
    // is needed.
    clip_.reset();
    glDisable(GL_SCISSOR_TEST);
    for (const UiNode& node : nodes) DrawNode(node, batch);
    // The last quads are still queued under the last clip, so they go out before the scissor is
    // turned off and before textures of expired pictures are dropped.
    batch.Flush();
    glDisable(GL_SCISSOR_TEST);
    text_.EndFrame();
    std::erase_if(pictures_, [](const auto& kv) { return kv.second.picture.expired(); });
}

// Neighbouring nodes mostly share a clip, and leaving early for an equal one keeps their quads in
// one batch. Otherwise the queued quads are flushed first, as they belong to the old scissor.
void UiRenderer::SetClip(const std::optional<Rect>& clip, QuadBatch& batch) {
    const bool same = clip.has_value() == clip_.has_value() &&
                      (!clip || (clip->x == clip_->x && clip->y == clip_->y &&
                                 clip->width == clip_->width && clip->height == clip_->height));
    if (same) return;
    batch.Flush();
    clip_ = clip;
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Clips are in pixels with y upwards, as glScissor expects. Intersect never yields a negative
    // size, which GL would reject.
    glScissor(static_cast<GLint>(std::floor(clip->x)), static_cast<GLint>(std::floor(clip->y)),
              static_cast<GLsizei>(std::ceil(clip->width)),
              static_cast<GLsizei>(std::ceil(clip->height)));
}

void UiRenderer::DrawNode(const UiNode& node, QuadBatch& batch) {
    SetClip(node.clip, batch);
    const engine::GameObject& o = *node.object;
    const auto* button = o.GetComponent<engine::ui::Button>();
    if (const auto* image = o.GetComponent<engine::ui::Image>(); image && image->Enabled())
        DrawImage(node, *image, button != nullptr, batch);
    // The text comes last so that it lies on top of the image or widget of the same object.
    if (o.GetComponent<engine::ui::Slider>() && !ShowsPicture(o)) DrawSlider(node, batch);
    if (o.GetComponent<engine::ui::Scrollbar>() && !ShowsPicture(o)) DrawScrollbar(node, batch);
    if (const auto* text = o.GetComponent<engine::ui::Text>(); text && text->Enabled())
        DrawText(node, batch);
}

// Uploads a picture on first use and returns the stored texture afterwards. The key is a bare
// address, which a new picture may reuse after the old one is freed; the expired weak pointer
// reveals that and forces a new upload.
GLuint UiRenderer::PictureTexture(const std::shared_ptr<const engine::ui::Picture>& picture) {
    auto it = pictures_.find(picture.get());
    if (it != pictures_.end() && !it->second.picture.expired()) return it->second.texture.Id();
    // Four bytes a pixel: 64 x 32 needs 8192. Negative sizes count as zero, and the check keeps
    // glTexImage2D from reading past the end of the pixels.
    const std::size_t needed = static_cast<std::size_t>(std::max(picture->width, 0)) *
                               static_cast<std::size_t>(std::max(picture->height, 0)) * 4;
    const std::vector<unsigned char>& pixels = picture->Pixels();
    if (needed == 0 || pixels.size() < needed) return 0;  // a broken picture: plain colour
    GlTexture texture = MakeTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->width, picture->height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.data());
    // No mipmaps are uploaded, and GL's default minifying filter needs them, so without this line
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The id is read before the texture is moved into the map.
    const GLuint id = texture.Id();
    pictures_[picture.get()] = {picture, std::move(texture)};
    return id;
}

void UiRenderer::DrawImage(const UiNode& node, const engine::ui::Image& image, bool isButton,
                           QuadBatch& batch) {
    const auto* button = node.object->GetComponent<engine::ui::Button>();
    const Color color = DrawnColor(image, button);
    if (color.a <= 0) return;
    const float fill = engine::Clamp01(image.fillAmount);
    if (fill <= 0) return;
    Rect r = node.rect;
    // The image is cut from the right, and the texture's right edge by the same share below, so
    // the picture is cropped and not squeezed: at fill 0.25 a width of 200 shows the left quarter
    // in 50 units.
    r.width *= fill;
    const float radius = image.rounded ? 0.3f : (isButton && !image.sprite ? 0.18f : 0);
    if (isButton && button->interactable) {
        Rect shadow = r;
        // The shadow drops by 5% of the height but at least 4 units: 10 for a height of 200, 4 for
        // a height of 60. It is added before the image, which covers the rest of it.
        shadow.y -= std::max(4.0f, r.height * 0.05f);
        AddRect(batch, node, shadow, Plain({kShadow.r, kShadow.g, kShadow.b, kShadow.a * color.a}),
                radius);
    }
    QuadStyle style = Plain(color);
    if (image.sprite) {
        style.texture = PictureTexture(image.sprite);
        style.uvMax = {fill, 1};
    }
    AddRect(batch, node, r, style, radius);
}

void UiRenderer::DrawText(const UiNode& node, QuadBatch& batch) {
    const auto& text = *node.object->GetComponent<engine::ui::Text>();
    if (text.text.empty() || text.color.a <= 0) return;
    const float scale = node.toPixels.ScaleY();
    if (scale <= 0) return;
    // Text is rasterised at its final pixel size, so it is not stretched: font size 24 at scale 2
    // asks for 48 pixels. The wrap width is in pixels too.
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    const int wrap = std::max(1, static_cast<int>(node.rect.width * node.toPixels.ScaleX()));
    const TextWrapAlign align = text.align == engine::ui::TextAlign::Left ? TextWrapAlign::Left
                                : text.align == engine::ui::TextAlign::Right
                                    ? TextWrapAlign::Right
                                    : TextWrapAlign::Center;
    const TextTexture* t = text_.Get(wording_->Shown(text.text), pixelSize, wrap, align);
    if (!t) return;
    // Sizes in canvas units, placed inside the node's rectangle and centred vertically.
    const float w = static_cast<float>(t->width) / node.toPixels.ScaleX();
    // Texture pixels go back to canvas units because AddRect applies the placement again: 96
    // pixels at scale 2 are 48 units.
    const float h = static_cast<float>(t->height) / scale;
    const Rect& r = node.rect;
    const float x = text.align == engine::ui::TextAlign::Left    ? r.x
                    : text.align == engine::ui::TextAlign::Right ? r.x + r.width - w
                                                                 : r.x + (r.width - w) / 2;
    const float y = r.y + (r.height - h) / 2;
    const float pad = static_cast<float>(t->outlinePad) / scale;
    QuadStyle outline = Plain({0.1f, 0.1f, 0.16f, 0.45f * text.color.a});
    outline.texture = t->outline.Id();
    // The outline texture is larger by the pad on every side, so its quad grows by the same amount
    // to stay lined up. It goes first, and the fill covers its middle.
    AddRect(batch, node, {x - pad, y - pad, w + 2 * pad, h + 2 * pad}, outline);
    QuadStyle fill = Plain(text.color);
    fill.texture = t->fill.Id();
    AddRect(batch, node, {x, y, w, h}, fill);
}

void UiRenderer::DrawSlider(const UiNode& node, QuadBatch& batch) {
    const auto& slider = *node.object->GetComponent<engine::ui::Slider>();
    const float range = slider.maxValue - slider.minValue;
    // The value's share of the range: 2.5 between 0 and 10 gives 0.25. An empty range puts the
    // knob at the start instead of dividing by zero.
    const float t = range != 0 ? engine::Clamp01((slider.Value() - slider.minValue) / range) : 0;
    const Rect& r = node.rect;
    const float knob = SliderKnob(r);
    const float barHeight = knob * 0.4f;
    const Rect bar{r.x, r.y + (r.height - barHeight) / 2, r.width, barHeight};
    const SliderTravel travel = KnobTravel(r);
    const float knobCentre = travel.from + travel.length * t;
    AddRect(batch, node, bar, Plain(kTrack), 0.5f);
    // The filled part ends at the knob's centre, so its rounded end is hidden under the knob.
    AddRect(batch, node, {bar.x, bar.y, knobCentre - bar.x, bar.height}, Plain(kFill), 0.5f);
    AddRect(batch, node, {knobCentre - knob / 2, r.y + (r.height - knob) / 2, knob, knob},
            Plain(Color::White()), 0.5f);
}

void UiRenderer::DrawScrollbar(const UiNode& node, QuadBatch& batch) {
    const auto& bar = *node.object->GetComponent<engine::ui::Scrollbar>();
    const Rect& r = node.rect;
    AddRect(batch, node, r, Plain(kTrack), 0.5f);
    // The handle keeps at least a twentieth of the track, so it stays visible for very long
    // content.
    const float size = std::max(bar.Size(), 0.05f);
    const bool across = bar.direction == engine::ui::ScrollbarDirection::LeftToRight;
    // The handle travels over what its own size leaves free. With height 400, size 0.25 and value
    // 0.5 it is 100 tall and starts 150 above the bottom. Directions other than left to right are
    // drawn upwards.
    const Rect handle =
        across ? Rect{r.x + (r.width * (1 - size)) * bar.Value(), r.y, r.width * size, r.height}
               : Rect{r.x, r.y + (r.height * (1 - size)) * bar.Value(), r.width, r.height * size};
    AddRect(batch, node, handle, Plain({1, 1, 1, 0.8f}), 0.5f);
}

}  // namespace platform::gles
