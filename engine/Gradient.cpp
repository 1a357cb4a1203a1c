/*
 * Keeps both key lists clamped and sorted, then evaluates a position by finding the keys around it
 * and blending them. Colour and alpha go through the same search separately, so their keys need
 * not share positions. SpanAt relies on the sorting and on a non-empty list, which Evaluate checks
 * before calling it.
 */
#include "engine/Gradient.h"

#include <algorithm>

namespace engine {
namespace {

float ClampPosition(float t) {
    return t > 0 ? (t < 1 ? t : 1) : 0;
}  // NaN gives 0

template <class Key>
void Normalise(std::vector<Key>& keys) {
    // Clamping comes first because a NaN position would break the ordering the sort needs.
    for (Key& k : keys) k.time = ClampPosition(k.time);
    // Stable, so keys at one position keep their given order: the first colours that exact
    // position, and in Blend mode the last starts the blend after it.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around t and the blend factor between them (0 picks the first).
template <class Key>
struct Span {
    const Key* a;
    const Key* b;
    float f;
};

template <class Key>
Span<Key> SpanAt(const std::vector<Key>& keys, float t, GradientMode mode) {
    auto next = std::lower_bound(keys.begin(), keys.end(), t,
                                 [](const Key& k, float v) { return k.time < v; });
    if (next == keys.begin()) return {&keys.front(), &keys.front(), 0};
    if (next == keys.end()) return {&keys.back(), &keys.back(), 0};
    const Key& a = *(next - 1);
    const Key& b = *next;
    if (mode == GradientMode::Fixed) return {&b, &b, 0};
    const float width = b.time - a.time;
    // Keys at 0.2 and 0.6 with t at 0.3 give 0.1 / 0.4 = 0.25, a quarter of the way from a to b.
    return {&a, &b, width > 0 ? (t - a.time) / width : 1};
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
                   GradientMode m)
    : mode(m) {
    SetKeys(std::move(colors), std::move(alphas));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    colors_ = std::move(colors);
    alphas_ = std::move(alphas);
    Normalise(colors_);
    Normalise(alphas_);
}

Color Gradient::Evaluate(float t) const {
    t = ClampPosition(t);
    Color out = Color::White();
    if (!colors_.empty()) {
        const auto s = SpanAt(colors_, t, mode);
        out = Lerp(s.a->color, s.b->color, s.f);
    }
    out.a = 1;
    if (!alphas_.empty()) {
        const auto s = SpanAt(alphas_, t, mode);
        out.a = Lerp(s.a->alpha, s.b->alpha, s.f);
    }
    return out;
}

}  // namespace engine
