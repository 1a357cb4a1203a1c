#include "app/core/Autopilot.h"

#include "app/core/AverageHand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shapes.h"
#include "game/run/CollectableItem.h"
#include "game/run/CutSceneManager.h"
#include "game/run/Item.h"
#include "game/run/PlayerController.h"

namespace app {
namespace {

using Kind = SeenThing::Kind;

constexpr float kSideLimit = 1.35f;     // the controller keeps the runner within this
constexpr float kSteerScale = 7;        // lateral target per screen fraction off centre
constexpr float kLookAhead = 7;         // how far the bot looks for items
constexpr float kDangerAhead = 2.4f;    // deadly things matter from this close: dodging is quick
constexpr float kDangerMargin = 0.15f;  // room kept from deadly things
constexpr float kPoorMargin = 0.05f;    // room kept from poor items when avoiding them
constexpr float kLaneStep = 0.05f;      // the positions the bot weighs, across the track
constexpr float kStayBonus = 0.02f;     // per unit, so the bot does not wander for nothing
constexpr float kDefaultHalfWidth = 0.25f;
constexpr float kFirmTouch = 0.15f;  // how far into an item the bot aims to reach

struct ModeName {
    AutopilotMode mode;
    const char* name;
};
constexpr std::array<ModeName, 5> kModeNames = {{{AutopilotMode::Off, "off"},
                                                 {AutopilotMode::Rich, "rich"},
                                                 {AutopilotMode::Poor, "poor"},
                                                 {AutopilotMode::Straight, "straight"},
                                                 {AutopilotMode::Average, "average"}}};

// How much a mode wants to touch a kind of thing (negative: to keep away), and the room it keeps.
struct Wish {
    float value = 0;
    float margin = 0;
    bool onlyWhenClose = false;
};

Wish WishOf(AutopilotMode mode, Kind kind) {
    if (mode == AutopilotMode::Poor) return {kind == Kind::Poor ? 3.0f : 0.0f, 0, false};
    switch (kind) {
        case Kind::Conditioner:
            return {3, 0, false};
        case Kind::Shampoo:
            return {2, 0, false};
        case Kind::HairColour:
            return {1, 0, false};
        case Kind::Poor:
            return {-4, kPoorMargin, false};
        case Kind::Deadly:
            return {-1000, kDangerMargin, true};
    }
    return {};
}

// The positions weighed: the runner's own (clamped) first, then the lanes from left to right.
constexpr int kLanes = static_cast<int>(2 * kSideLimit / kLaneStep + 0.5f) + 1;
using LaneScores = std::array<float, kLanes + 1>;

float LaneX(int lane) {
    return -kSideLimit + kLaneStep * static_cast<float>(lane);
}

// Every position's score: a small cost for moving, then what each thing it would touch is worth,
// added thing by thing in the order seen. A thing's worth and reach are worked out once for all
// positions.
void ScoreLanes(AutopilotMode mode, engine::Vec3 runner, float halfWidth,
                std::span<const SeenThing> seen, LaneScores& scores) {
    std::array<float, kLanes + 1> xs{};
    xs[0] = std::clamp(runner.x, -kSideLimit, kSideLimit);
    for (int i = 0; i < kLanes; ++i) xs[static_cast<std::size_t>(i) + 1] = LaneX(i);
    for (std::size_t i = 0; i < xs.size(); ++i)
        scores[i] = -kStayBonus * std::fabs(xs[i] - runner.x);
    const float front = runner.z + halfWidth;
    for (const SeenThing& thing : seen) {
        const Wish wish = WishOf(mode, thing.kind);
        if (wish.value == 0) continue;
        const float ahead = std::max(0.0f, thing.nearZ - front);
        if (wish.onlyWhenClose && ahead > kDangerAhead) continue;
        // Room kept from what it avoids; a firm overlap with what it wants, not a graze.
        const float reach = wish.value < 0 ? halfWidth + wish.margin : halfWidth - kFirmTouch;
        const float worth = wish.onlyWhenClose ? wish.value : wish.value / (1 + ahead);
        auto misses = [&](float x) { return x + reach < thing.minX || x - reach > thing.maxX; };
        if (!misses(xs[0])) scores[0] += worth;
        // The lanes run from left to right, and rounding keeps x ± reach in that order: those
        // short of the thing come first, those past it last, and the ones it touches lie
        // between, found by the same comparisons a look at each would make.
        const auto lanes = std::span(xs).subspan(1);
        const auto first = std::partition_point(lanes.begin(), lanes.end(),
                                                [&](float x) { return x + reach < thing.minX; });
        const auto last = std::partition_point(first, lanes.end(),
                                               [&](float x) { return !(x - reach > thing.maxX); });
        for (auto lane = first; lane != last; ++lane)
            scores[static_cast<std::size_t>(lane - lanes.begin()) + 1] += worth;
    }
}

std::optional<Kind> KindOf(const engine::Collider& collider) {
    // Compared as views: lengths first, so most tags are told apart without reading them.
    const std::string_view tag = collider.Object().tag;
    if (tag == "Death") return Kind::Deadly;
    if (tag == "MakePoor") return Kind::Poor;
    if (tag != "MakeRich") return std::nullopt;
    const auto* link = collider.GetComponent<CollectableItem>();
    const engine::GameObject* root = link ? link->parent.Get() : nullptr;
    const Item* item = root ? root->GetComponent<Item>() : nullptr;
    if (!item) return Kind::HairColour;
    switch (item->richItemType) {
        case RichItemType::conditioner:
            return Kind::Conditioner;
        case RichItemType::Shampoo:
            return Kind::Shampoo;
        default:
            return Kind::HairColour;
    }
}

// The runner's half-width across the track, from its own collider.
float HalfWidthOf(const engine::Collider* body) {
    if (!body || !body->TakesPart()) return kDefaultHalfWidth;
    const engine::physics::Aabb box = body->WorldBounds();
    return (box.max.x - box.min.x) / 2;
}

// Things count until the runner's back is past them, with a little room. The bot sees what the
// physics world holds (the colliders that take part) within that stretch of the track, in the
// order they joined: the world finds them without a look at the rest of the track.
void LookAhead(engine::Engine& engine, engine::Vec3 runner, float halfWidth,
               std::vector<SeenThing>& seen) {
    seen.clear();
    engine::PhysicsWorld* world = engine::PhysicsWorld::Find(engine);
    if (!world) return;
    const float back = runner.z - halfWidth - kDangerMargin;
    constexpr float kEverywhere = std::numeric_limits<float>::max();
    const engine::physics::Aabb stretch{{-kEverywhere, -kEverywhere, back},
                                        {kEverywhere, kEverywhere, runner.z + kLookAhead}};
    world->ForEachColliderIn(stretch, [&](const engine::Collider& collider) {
        const std::optional<Kind> kind = KindOf(collider);
        if (!kind) return;
        const engine::physics::Aabb box = collider.WorldBounds();
        seen.push_back({*kind, box.min.x, box.max.x, box.min.z, box.max.z});
    });
}

}  // namespace

std::optional<AutopilotMode> AutopilotModeNamed(std::string_view name) {
    for (const ModeName& m : kModeNames)
        if (name == m.name) return m.mode;
    return std::nullopt;
}

const char* AutopilotModeName(AutopilotMode mode) {
    for (const ModeName& m : kModeNames)
        if (m.mode == mode) return m.name;
    return "off";
}

float ChooseLane(AutopilotMode mode, engine::Vec3 runner, float halfWidth,
                 std::span<const SeenThing> seen) {
    if (mode != AutopilotMode::Rich && mode != AutopilotMode::Poor) return 0;
    // With nothing ahead the runner's own place scores -0 and every lane less, so the bot stays
    // put (most frames of a level: the scores below would say the same).
    if (seen.empty() && runner.x >= -kSideLimit && runner.x <= kSideLimit) return runner.x;
    LaneScores scores;
    ScoreLanes(mode, runner, halfWidth, seen, scores);
    // The first best wins, the runner's own place before any lane.
    float best = std::clamp(runner.x, -kSideLimit, kSideLimit);
    float bestScore = scores[0];
    for (int i = 0; i < kLanes; ++i) {
        const float score = scores[static_cast<std::size_t>(i) + 1];
        if (score > bestScore) {
            best = LaneX(i);
            bestScore = score;
        }
    }
    return best;
}

// ---- the bot ----

Autopilot::Autopilot(engine::Engine& engine)
    : engine_(engine), average_(std::make_unique<AverageHand>()) {
    seen_.reserve(kSeenAhead);
}

Autopilot::~Autopilot() = default;

void Autopilot::SetAverageSeed(std::uint64_t seed) {
    average_ = std::make_unique<AverageHand>(seed);
}

void Autopilot::SetMode(AutopilotMode mode) {
    mode_ = mode;
    if (mode_ == AutopilotMode::Off) {
        LetGo();
        return;
    }
    PostNextLook();
}

void Autopilot::PostNextLook() {
    if (looking_) return;
    looking_ = true;
    engine_.Post([weak = weak_from_this()] {
        if (auto pilot = weak.lock()) pilot->Look();
    });
}

namespace {

std::optional<float> AimWith(engine::Engine& engine, const PlayerController* runner,
                             const engine::Collider* body, AutopilotMode mode,
                             std::vector<SeenThing>& seen) {
    if (!runner || mode == AutopilotMode::Off) return std::nullopt;
    if (mode == AutopilotMode::Straight) return 0.5f;
    const engine::Vec3 at = runner->GetTransform().Position();
    const float halfWidth = HalfWidthOf(body);
    LookAhead(engine, at, halfWidth, seen);
    const float lane = ChooseLane(mode, at, halfWidth, seen);
    return 0.5f + lane / kSteerScale;
}

}  // namespace

std::optional<float> AimOf(engine::Engine& engine, const PlayerController* runner,
                           AutopilotMode mode, std::vector<SeenThing>& seen) {
    const engine::Collider* body =
        runner ? runner->Object().GetComponent<engine::Collider>() : nullptr;
    return AimWith(engine, runner, body, mode, seen);
}

void Autopilot::Look() {
    looking_ = false;
    if (mode_ == AutopilotMode::Off) return;
    PostNextLook();
    if (TapThroughStory()) return;
    const PlayerController* runner = Runner();
    const std::optional<float> aim = runner && mode_ == AutopilotMode::Average
                                         ? AverageAim(*runner)
                                         : AimWith(engine_, runner, body_.Get(), mode_, seen_);
    if (aim) {
        HoldAt(*aim);
    } else {
        LetGo();
    }
}

// The distracted player's aim: it sees what the careful one sees, through its own hand.
float Autopilot::AverageAim(const PlayerController& runner) {
    const engine::Vec3 at = runner.GetTransform().Position();
    const float halfWidth = HalfWidthOf(body_.Get());
    LookAhead(engine_, at, halfWidth, seen_);
    return 0.5f + average_->Steer(at, halfWidth, seen_, engine_.GetTime().Now()) / kSteerScale;
}

// A story chapter before the run: the bot taps on, one slide a frame, then Play.
bool Autopilot::TapThroughStory() {
    CutSceneManager* story = Story();
    if (!story) return false;
    LetGo();
    if (story->slideMoves < story->currentSlidesCount) {
        story->MoveSlideLeft();
    } else {
        story->EnableGameplay();
    }
    return true;
}

// Only a scene's build makes a story manager, so a scene is searched for one once, when it has
// loaded, and the one found is followed while its object is active: walking the whole scene on
// every look cost the bot more than the rest of the frame.
CutSceneManager* Autopilot::Story() {
    if (const std::uint64_t loads = engine_.SceneLoads(); loads != storySearchedAt_) {
        storySearchedAt_ = loads;
        story_ = engine_.FindObjectOfType<CutSceneManager>(/*includeInactive=*/true);
    }
    CutSceneManager* story = story_.Get();
    return story && story->Object().ActiveInHierarchy() ? story : nullptr;
}

// The runner found is kept, with its collider: looking either up cost more than the look ahead.
PlayerController* Autopilot::Runner() {
    if (PlayerController* known = runner_.Get(); known && known->IsActiveAndEnabled()) {
        if (!body_) body_ = known->Object().GetComponent<engine::Collider>();
        return known;
    }
    runner_ = engine_.FindObjectOfType<PlayerController>();
    PlayerController* found = runner_.Get();
    body_ = found ? found->Object().GetComponent<engine::Collider>() : nullptr;
    return found;
}

void Autopilot::HoldAt(float screenFraction) {
    engine::Input& input = engine_.input;
    const engine::Screen& screen = engine_.screen;
    input.pointerHeld = true;
    input.pointerPosition = {screenFraction * static_cast<float>(screen.width),
                             0.5f * static_cast<float>(screen.height)};
    input.touches.assign(1, {input.pointerPosition});
    pressing_ = true;
}

void Autopilot::LetGo() {
    if (!pressing_) return;
    engine_.input.pointerHeld = false;
    engine_.input.touches.clear();
    pressing_ = false;
}

}  // namespace app
