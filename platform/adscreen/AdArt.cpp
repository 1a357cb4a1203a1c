/*
 * Composes each ad's picture from boxes, circles, strokes and labels, painted back to front, so a
 * shape must come after whatever it covers. The three Draw functions take their rectangles from
 * the layout and their motion from the moment's age, and keep nothing between frames. Some helpers
 * size things by the painter's scale and others by the layout's; the two agree because the overlay
 * builds the painter with the layout's scale.
 */
#include "platform/adscreen/AdArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Time.h"

namespace platform::adscreen {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Color kInk{0.20f, 0.18f, 0.30f, 1};
constexpr Color kSoftInk{0.45f, 0.43f, 0.55f, 1};
constexpr Color kCard{1, 1, 1, 1};
constexpr Color kBadge{1.00f, 0.82f, 0.22f, 1};
constexpr Color kShadow{0.10f, 0.05f, 0.20f, 0.22f};
constexpr Color kWhite{1, 1, 1, 1};
constexpr float kHeldScale = 0.92f;

Vec2 Centre(const Rect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// A box inside `outer`, given in reference units from its top left corner.
Rect Inside(const Rect& outer, float scale, float left, float fromTop, float width, float height) {
    // Rectangles count y from the bottom, so the offset from the top is turned round here. At
    // scale 1 on the card {90, 420, 900, 1160}, a box 50 from the left, 140 from the top and 800
    // by 560 in size becomes {140, 880, 800, 560}.
    return {outer.x + left * scale, outer.y + outer.height - (fromTop + height) * scale,
            width * scale, height * scale};
}

int WholeSecondsLeft(double remaining) {
    // Rounded up, so 4.2 seconds left reads 5, and 0 appears just when CountdownOver turns true,
    // since both use the same epsilon. The clamp keeps the number at two digits or fewer and never
    // negative.
    return static_cast<int>(std::ceil(std::clamp(remaining - engine::kTimeEpsilon, 0.0, 99.0)));
}

void AdBadge(AdPainter& paint, const Rect& r) {
    paint.Box(r, kBadge, 0.5f);
    paint.Label("Ad", 52, r, kInk);
}

// A soft shadow under a round button, then the button.
void RoundButton(AdPainter& paint, const Rect& r, Color face, bool held) {
    const Rect b = held ? AdPainter::Shrunk(r, kHeldScale) : r;
    const float drop = 8 * paint.Scale();
    paint.Box({b.x, b.y - drop, b.width, b.height}, kShadow, 0.5f);
    paint.Box(b, face, 0.5f);
}

void CloseButton(AdPainter& paint, const Rect& r, bool held) {
    RoundButton(paint, r, kWhite, held);
    const Vec2 c = Centre(r);
    // The cross is measured from the full box, not the shrunk one, so a held button needs its own
    // factor: 0.21 times the face's 0.92 is about 0.19.
    const float arm = r.width * (held ? 0.19f : 0.21f);
    const float thickness = r.width * 0.09f;
    paint.Stroke({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, thickness, kInk);
    paint.Stroke({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, thickness, kInk);
}

// The countdown chip: a ring of white that empties as the seconds run out, the seconds inside.
void Countdown(AdPainter& paint, const Rect& r, const AdMoment& m) {
    paint.Box(r, {1, 1, 1, 0.55f}, 0.5f);
    paint.Box(AdPainter::Shrunk(r, 0.82f), kWhite, 0.5f);
    paint.Label(std::to_string(WholeSecondsLeft(m.remaining)), 72, r, kInk);
}

// A little garden that grows while the card is up: the "product" of the house ad.
void GardenPicture(AdPainter& paint, const Rect& r, double age) {
    const float s = paint.Scale();
    paint.Box(r, {0.55f, 0.85f, 1.00f, 1}, {0.75f, 0.95f, 0.85f, 1}, 0.08f);
    paint.Circle({r.x + r.width * 0.78f, r.y + r.height * 0.74f}, 70 * s, {1.0f, 0.85f, 0.30f, 1});
    const Rect ground{r.x, r.y, r.width, r.height * 0.28f};
    paint.Box(ground, {0.45f, 0.80f, 0.40f, 1}, {0.35f, 0.68f, 0.35f, 1}, 0.15f);
    const Color petals[] = {
        {1.0f, 0.45f, 0.60f, 1}, {0.55f, 0.50f, 1.0f, 1}, {1.0f, 0.60f, 0.25f, 1}};
    for (int i = 0; i < 3; ++i) {
        const float x = r.x + r.width * (0.22f + 0.28f * static_cast<float>(i));
        // Adding i shifts the phase, so the three flowers do not sway in step.
        const float sway = static_cast<float>(std::sin(age * 2.5 + i)) * 8 * s;
        // Flowers start at 0.6 of their size and are full grown at 2 seconds, as 0.6 + 2 * 0.2 =
        // 1; after that only the sway goes on.
        const float grow = static_cast<float>(std::min(1.0, 0.6 + age * 0.2));
        const float stem = (140 + 40 * static_cast<float>(i % 2)) * s * grow;
        const float base = ground.y + ground.height * 0.6f;
        paint.Stroke({x, base}, {x + sway, base + stem}, 14 * s, {0.30f, 0.55f, 0.32f, 1});
        paint.Circle({x + sway, base + stem}, 42 * s * grow, petals[i]);
        paint.Circle({x + sway, base + stem}, 16 * s * grow, {1.0f, 0.92f, 0.45f, 1});
    }
}

// A cartoon that keeps moving, so the video reads as a video: a ball hopping over soft hills.
void VideoPicture(AdPainter& paint, const Rect& r, double age) {
    const float s = paint.Scale();
    paint.Box(r, {1.00f, 0.62f, 0.45f, 1}, {1.00f, 0.85f, 0.55f, 1}, 0.06f);
    paint.Circle({r.x + r.width * 0.25f, r.y + r.height * 0.72f}, 60 * s, {1.0f, 0.95f, 0.70f, 1});
    const float ground = r.height * 0.22f;
    paint.Box({r.x + r.width * 0.04f, r.y + ground * 0.6f, r.width * 0.58f, r.height * 0.34f},
              {0.60f, 0.84f, 0.48f, 1}, 0.5f);
    paint.Box({r.x + r.width * 0.42f, r.y + ground * 0.6f, r.width * 0.54f, r.height * 0.26f},
              {0.45f, 0.74f, 0.44f, 1}, 0.5f);
    // Painted after the hills to hide their lower ends, which begin at 0.6 of the ground's height.
    paint.Box({r.x, r.y, r.width, ground}, {0.40f, 0.68f, 0.40f, 1}, {0.34f, 0.60f, 0.36f, 1},
              0.25f);
    const double phase = std::fmod(age, 1.0);
    // A parabola over each second: 0 at phase 0, 0.75 at 0.25, 1 at 0.5, then back down to 0, so
    // the ball lands once a second.
    const auto hop = static_cast<float>(4 * phase * (1 - phase));
    // One crossing takes 5 seconds, from 0.15 to 0.85 of the width, and then starts over at the
    // left. Five whole hops fit into it, so the jump back comes while the ball is on the ground.
    const float x = r.x + r.width * static_cast<float>(0.15 + 0.7 * std::fmod(age / 5, 1.0));
    // The 60 * s is the ball's radius, which puts its lowest point on the ground line when hop is
    // 0.
    const float y = r.y + ground + 60 * s + r.height * 0.35f * hop;
    const float shadow = 110 * s * (1 - 0.4f * hop);
    paint.Box({x - shadow / 2, r.y + ground - 14 * s, shadow, 24 * s}, kShadow, 0.5f);
    paint.Circle({x, y}, 60 * s, {0.30f, 0.55f, 1.00f, 1});
    paint.Circle({x - 18 * s, y + 18 * s}, 16 * s, {1, 1, 1, 0.8f});
}

}  // namespace

bool AdMoment::CountdownOver() const {
    return remaining <= engine::kTimeEpsilon;
}

void DrawInterstitial(AdPainter& paint, const AdOverlayLayout& layout, const AdMoment& m) {
    const float s = layout.scale;
    paint.Box(layout.screen, {1.00f, 0.80f, 0.58f, 1}, {1.00f, 0.58f, 0.68f, 1});
    const Rect& card = layout.card;
    paint.Box({card.x, card.y - 14 * s, card.width, card.height}, kShadow, 0.06f);
    paint.Box(card, kCard, 0.06f);
    GardenPicture(paint, Inside(card, s, 50, 140, 800, 560), m.age);
    paint.Label("Pocket Garden", 96, Inside(card, s, 40, 730, 820, 120), kInk);
    paint.Label("Grow a tiny garden, one tap a day", 52, Inside(card, s, 80, 850, 740, 130),
                kSoftInk);
    paint.Label("A house ad from the test network", 36, Inside(card, s, 40, 1040, 820, 70),
                kSoftInk);
    AdBadge(paint, layout.badge);
    // Countdown and close button share one rectangle, so the button appears exactly where the
    // player has been watching the seconds.
    if (m.CountdownOver())
        CloseButton(paint, layout.close, m.buttonHeld);
    else
        Countdown(paint, layout.close, m);
}

void DrawRewardedVideo(AdPainter& paint, const AdOverlayLayout& layout, const AdMoment& m) {
    const float s = layout.scale;
    paint.Box(layout.screen, {0.30f, 0.26f, 0.62f, 1}, {0.18f, 0.50f, 0.76f, 1});
    const Rect& card = layout.card;
    VideoPicture(paint, Inside(card, s, 0, 0, 900, 760), m.age);
    AdBadge(paint, layout.badge);
    paint.Label("Bouncy Hills", 96, Inside(card, s, 0, 790, 900, 120), kWhite, true);
    paint.Label("Watch to the end to earn your reward", 50, Inside(card, s, 60, 910, 780, 130),
                kWhite, true);

    const Rect& bar = layout.progress;
    // A length of 0 counts as finished, which also avoids a division by zero, and the clamp keeps
    // the fill within the bar. With 12 of 30 seconds left, 1 - 12 / 30 = 0.6 of the bar is filled.
    const double done = m.length > 0 ? std::clamp(1 - m.remaining / m.length, 0.0, 1.0) : 1.0;
    paint.Box(bar, {1, 1, 1, 0.30f}, 0.5f);
    paint.Box({bar.x, bar.y, bar.width * static_cast<float>(done), bar.height}, kBadge, 0.5f);
    const std::string caption =
        m.CountdownOver() ? "Reward earned!"
                          : "Reward in " + std::to_string(WholeSecondsLeft(m.remaining)) + " s";
    paint.Label(caption, 52, {bar.x, bar.y + bar.height + 16 * s, bar.width, 80 * s}, kWhite, true);

    const Rect& skip = layout.skip;
    RoundButton(paint, skip, kWhite, m.buttonHeld);
    paint.Label("Skip", 64, m.buttonHeld ? AdPainter::Shrunk(skip, kHeldScale) : skip, kInk);
}

void DrawBanner(AdPainter& paint, const AdOverlayLayout& layout,
                engine::ads::BannerPosition position) {
    const float s = layout.scale;
    const Rect& r = layout.Banner(position);
    const bool top = position == engine::ads::BannerPosition::TopCenter;
    // A thin shadow on the side that faces the game.
    paint.Box({r.x, top ? r.y - 8 * s : r.y + r.height, r.width, 8 * s}, kShadow);
    paint.Box(r, {1.00f, 0.96f, 0.75f, 1}, {0.85f, 0.96f, 0.85f, 1});
    const float h = r.height;
    AdBadge(paint, {r.x + 24 * s, r.y + (h - 70 * s) / 2, 110 * s, 70 * s});
    paint.Circle({r.x + 200 * s, r.y + h / 2}, 45 * s, {1.0f, 0.45f, 0.60f, 1});
    paint.Circle({r.x + 200 * s, r.y + h / 2}, 17 * s, {1.0f, 0.92f, 0.45f, 1});
    // The 290 is the 260 before the text plus a margin of 30 at the right end.
    paint.Label("Pocket Garden: play free!", 46, {r.x + 260 * s, r.y, r.width - 290 * s, h}, kInk);
}

}  // namespace platform::adscreen
