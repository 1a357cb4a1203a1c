/*
 * Turns a rise in the coin balance into a frame-by-frame animation. OnEnabled takes the current
 * balance as the baseline before subscribing, OnCoinsChanged compares each new balance with it,
 * and Fly moves the pictures between two centres measured once at its start.
 */
#include "game/run/CoinFlight.h"

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/ui/RectLayout.h"
#include "game/playerdata/PlayerData.h"

namespace {

constexpr int kFlightFrames = 36;  // 0.6 s at 60 frames a second
constexpr int kStagger = 4;        // frames between two coins
constexpr float kArc = 160;        // reference units the path bows upward

engine::Vec2 CentreOf(engine::GameObject& object, const engine::Screen& screen) {
    const engine::Rect r = engine::ui::ResolveRect(object, screen);
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

void CoinFlight::OnEnabled() {
    last_ = PlayerData::Coins();
    PlayerData::ResigterOnCoinsChange(ENGINE_BIND(this, CoinFlight::OnCoinsChanged));
}

void CoinFlight::OnDisabled() {
    PlayerData::DeResigterOnCoinsChange(ENGINE_BIND(this, CoinFlight::OnCoinsChanged));
}

void CoinFlight::OnCoinsChanged(std::int32_t coins) {
    const bool gained = coins > last_;
    // Updated even when no flight starts, so the next change is compared with the latest balance.
    last_ = coins;
    if (gained && panel && panel->ActiveInHierarchy() && from && to) StartRoutine(Fly());
}

engine::Routine CoinFlight::Fly() {
    const engine::Screen& screen = GetEngine().screen;
    const engine::Vec2 start = CentreOf(*from, screen);
    const engine::Vec2 end = CentreOf(*to, screen);
    const int count = static_cast<int>(coins.size());
    // Coin i starts 4 * i frames late. With 5 coins the loop ends at frame 56, where the last coin
    // has t = 40 / 36, past 1, so it too has been hidden again.
    for (int frame = 0; frame <= kFlightFrames + kStagger * count; ++frame) {
        for (int i = 0; i < count; ++i) {
            engine::ui::RectTransform* coin = coins[static_cast<std::size_t>(i)].Get();
            if (!coin) continue;
            const float t = static_cast<float>(frame - kStagger * i) / kFlightFrames;
            const bool flying = t >= 0 && t <= 1;
            coin->Object().SetActive(flying);
            if (!flying) continue;
            // Fast start, slow landing: t = 0.5 gives 0.75 of the way and a bow of 160 * 4 * 0.75
            // * 0.25 = 120. The bow is zero at both ends.
            const float eased = 1 - (1 - t) * (1 - t);
            coin->anchorMin = coin->anchorMax = {0, 0};
            coin->anchoredPosition = {
                start.x + (end.x - start.x) * eased,
                start.y + (end.y - start.y) * eased + kArc * 4 * eased * (1 - eased)};
        }
        co_await engine::NextFrame{};
    }
}
