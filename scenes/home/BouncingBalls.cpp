#include "scenes/home/BouncingBalls.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/playerdata/Settings.h"
#include "game/presentation/balls/BallHome.h"
#include "game/presentation/balls/OffScreen.h"
#include "game/presentation/balls/ball.h"
#include "game/presentation/balls/colide.h"

namespace scenes::home {
namespace {

using engine::GameObject;
using engine::Vec2;

// The camera sees 10 units from bottom to top; the width follows the window's shape.
constexpr float kHalfHeight = 5;
constexpr float kWall = 1;              // thickness of the box's walls, just outside the view
constexpr float kBallSpeed = 2.5f;      // calm enough to read as decoration, not as a game
constexpr float kOwnSoundShare = 0.4f;  // a ball's own knock, under the wall's thump

struct BallStart {
    Vec2 position;
    Vec2 direction;  // fixed, so the balls draw nothing from the game's random stream to start
    float radius;
};

constexpr std::array kBalls = {
    BallStart{{-1.4f, 3.2f}, {0.6f, -0.8f}, 0.32f},  BallStart{{1.5f, 1.8f}, {-0.8f, -0.6f}, 0.24f},
    BallStart{{-0.6f, -0.8f}, {0.8f, 0.6f}, 0.28f},  BallStart{{1.1f, -2.6f}, {-0.6f, 0.8f}, 0.2f},
    BallStart{{-1.8f, -3.8f}, {0.7f, 0.71f}, 0.26f},
};

GameObject& Strip(engine::Engine& e, GameObject& parent, const char* name, Vec2 centre, Vec2 size) {
    GameObject& o = e.CreateObject(name, &parent);
    o.GetTransform().SetPosition({centre.x, centre.y, 0});
    o.AddComponent<engine::BoxCollider2D>().size = size;
    return o;
}

// Four walls along the view's edges, each with its thump; a ring of trigger areas beyond them
// puts away a ball that ever slips through, rather than let it fly on out of sight.
void BuildBox(engine::Engine& e, GameObject& box, float halfWidth) {
    struct Side {
        Vec2 outward;
        float reach;  // from the centre to the view's edge on this side
        Vec2 size;
    };
    const Vec2 across{2 * halfWidth + 2 * kWall, kWall};
    const Vec2 upright{kWall, 2 * kHalfHeight + 2 * kWall};
    const std::array<Side, 4> sides = {
        Side{{-1, 0}, halfWidth, upright}, Side{{1, 0}, halfWidth, upright},
        Side{{0, 1}, kHalfHeight, across}, Side{{0, -1}, kHalfHeight, across}};
    for (const Side& side : sides) {
        GameObject& wall =
            Strip(e, box, "Wall", side.outward * (side.reach + kWall / 2), side.size);
        wall.GetComponent<engine::BoxCollider2D>()->bounciness = 1;
        wall.AddComponent<colide>();
        // A wall's length and a wall's gap away, so that it touches neither a wall nor another
        // such area: it puts away any 2D volume that enters it, walls included.
        GameObject& away =
            Strip(e, box, "OffScreen", side.outward * (side.reach + 2.5f * kWall), side.size);
        away.GetComponent<engine::BoxCollider2D>()->isTrigger = true;
        away.AddComponent<OffScreen>();
    }
}

void BuildBall(engine::Engine& e, GameObject& box, const BallStart& start) {
    GameObject& o = e.CreateObject("Ball", &box);
    o.GetTransform().SetPosition({start.position.x, start.position.y, 0});
    o.AddComponent<engine::SpriteRenderer>().size = {2 * start.radius, 2 * start.radius};
    auto& body = o.AddComponent<engine::Rigidbody2D>();
    body.gravityScale = 0;
    body.velocity = start.direction * kBallSpeed;
    auto& shape = o.AddComponent<engine::CircleCollider2D>();
    shape.radius = start.radius;
    shape.bounciness = 1;
    auto& knock = o.AddComponent<engine::AudioSource>();
    knock.clip = engine::MakeClip("ball_bounce", 0.15f);
    knock.SetVolume(Settings::soundVolume() * kOwnSoundShare);
    o.AddComponent<ball>();
    o.AddComponent<BallHome>().veocity = kBallSpeed;
    auto& trail = e.CreateObject("Trail", &o).AddComponent<engine::TrailRenderer>();
    trail.lifetime = 0.45f;
    trail.width = 1.4f * start.radius;
    trail.minVertexDistance = 0.05f;
}

}  // namespace

void BuildBouncingBalls(engine::Engine& e) {
    GameObject& eye = e.CreateObject("BallCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kHalfHeight;
    const engine::Screen& screen = e.screen;
    const float aspect = screen.height > 0
                             ? static_cast<float>(screen.width) / static_cast<float>(screen.height)
                             : 9.0f / 16;
    GameObject& box = e.CreateObject("BallBox");
    BuildBox(e, box, kHalfHeight * std::max(aspect, 0.1f));
    for (const BallStart& start : kBalls) BuildBall(e, box, start);
}

}  // namespace scenes::home
