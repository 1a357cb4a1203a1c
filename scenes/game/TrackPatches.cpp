#include "scenes/game/TrackPatches.h"

#include "engine/Engine.h"
#include "game/run/CollectableItem.h"
#include "game/run/FairStart.h"
#include "game/run/Ground.h"
#include "game/run/GroundPatch.h"
#include "game/run/Item.h"
#include "game/run/SideGap.h"
#include "scenes/game/ItemSlot.h"
#include "scenes/game/Palette.h"
#include "scenes/game/SceneParts.h"

namespace scenes::game {
namespace {

using engine::GameObject;
using engine::Vec3;

constexpr float kRoadWidth = 3.7f;
// A wall as it looks, and where it kills: the look reaches the road's middle line, the deadly part
// stops a little short of it and is a little thinner, so a runner whose shoulder seems to clear
// the wall's end does clear it (one in the middle still does not).
constexpr Vec3 kBarrier{1.85f, 0.9f, 0.4f};
constexpr float kBarrierGrace = 0.15f;
constexpr Vec3 kBarrierHit{kBarrier.x - kBarrierGrace, kBarrier.y, 0.3f};

enum class Side { Left, Right };

// What one patch is made of while it is built.
struct PatchParts {
    GameObject& root;
    GroundPatch& patch;
    GameObject& left;
    GameObject& right;

    GameObject& SideOf(Side side) const { return side == Side::Left ? left : right; }
};

float LaneX(Side side) {
    return side == Side::Left ? -kSideOffset : kSideOffset;
}

void Road(engine::Engine& e, GameObject& root, engine::Color seam) {
    const float mid = kPatchLength / 2;
    // The slab is lowered by half its thickness, so the road's surface is at height 0. The thin
    // pieces on it use slightly different heights to keep their faces from coinciding.
    Shape(e, root, "Road", {"box", {kRoadWidth, 0.1f, kPatchLength}, palette::kRoad},
          {0, -0.05f, mid});
    for (float x : {-kRoadWidth / 2, kRoadWidth / 2})
        Shape(e, root, "Edge", {"box", {0.08f, 0.03f, kPatchLength}, palette::kRoadEdge},
              {x, 0.01f, mid});
    // The seam is 0.3 deep and centred at 0.15, so it fills the first 0.3 of the patch and marks
    // where it begins.
    Shape(e, root, "Seam", {"box", {kRoadWidth, 0.03f, 0.3f}, seam}, {0, 0.01f, 0.15f});
}

GameObject& SideOf(engine::Engine& e, GameObject& root, const char* name, float x,
                   engine::Color tint) {
    GameObject& side = Part(e, &root, name);
    // Being 0.6 shorter than the patch and centred on it, the tint runs from 0.3 to 10.7 and
    // leaves the seam uncovered.
    Shape(e, side, "Lane", {"box", {1.5f, 0.02f, kPatchLength - 0.6f}, tint},
          {x, 0.005f, kPatchLength / 2});
    return side;
}

// The gap a hidden side leaves: from the road's edge to a little short of the middle, so that a
// runner in the middle passes it untouched. Each stretch of it costs once, and only once the
// runner is past its striped edge (the trigger starts `kGapGrace` further out).
constexpr float kGapInner = 0.6f;
constexpr float kGapGrace = 0.2f;
constexpr float kGapStretch = 3.4f;

GameObject& Gap(engine::Engine& e, GameObject& root, Side side) {
    const float sign = side == Side::Left ? -1.0f : 1.0f;
    const float width = kRoadWidth / 2 - kGapInner;
    const float x = sign * (kGapInner + width / 2);
    const float length = kPatchLength - 0.6f;
    GameObject& gap = Part(e, &root, side == Side::Left ? "LeftGap" : "RightGap");
    Shape(e, gap, "Pit", {"box", {width, 0.02f, length}, palette::kGap},
          {x, 0.012f, kPatchLength / 2});
    Shape(e, gap, "Stripes", {"box", {0.12f, 0.03f, length}, palette::kHazard},
          {sign * (kGapInner + 0.06f), 0.014f, kPatchLength / 2});
    const int stretches = static_cast<int>(length / kGapStretch);
    for (int i = 0; i < stretches; ++i) {
        GameObject& stretch =
            Part(e, &gap, "Stumble", {x, 0, 0.3f + kGapStretch * (static_cast<float>(i) + 0.5f)});
        TriggerBox(stretch, "MakePoor", {width - kGapGrace, 1, kGapStretch * 0.9f},
                   {sign * kGapGrace / 2, 0.5f, 0});
        stretch.AddComponent<CollectableItem>().parent = stretch;
    }
    return Hidden(gap);
}

// Every patch starts here, because the slot and wall helpers need the sides and the GroundPatch it
// returns. Ground and SideGap are given the same two side objects, so the gap shown matches the
// side that was hidden.
PatchParts Begin(engine::Engine& e, GameObject* parent, const char* name, engine::Color seam) {
    GameObject& root = Part(e, parent, name);
    Road(e, root, seam);
    auto& ground = root.AddComponent<Ground>();
    GameObject& left = SideOf(e, root, "LeftPath", -kSideOffset, palette::kSideLeft);
    GameObject& right = SideOf(e, root, "RightPatch", kSideOffset, palette::kSideRight);
    ground.LeftPath = left;
    ground.RightPatch = right;
    auto& gaps = root.AddComponent<SideGap>();
    gaps.leftSide = left;
    gaps.rightSide = right;
    gaps.leftGap = Gap(e, root, Side::Left);
    gaps.rightGap = Gap(e, root, Side::Right);
    auto& patch = root.AddComponent<GroundPatch>();
    return {root, patch, left, right};
}

void Slot(engine::Engine& e, const PatchParts& p, Side side, float z) {
    p.patch.allItems.emplace_back(BuildItemSlot(e, p.SideOf(side), {LaneX(side), 0, z}));
}

void Row(engine::Engine& e, const PatchParts& p, float z) {
    Slot(e, p, Side::Left, z);
    Slot(e, p, Side::Right, z);
}

// An item that swings across its side's lane.
void SwingingSlot(engine::Engine& e, const PatchParts& p, Side side, float z, float reach) {
    // The start lies half the reach to the left of the lane's centre, so the swing is even about
    // it: a reach of 0.7 on the left lane goes from -1.25 to -0.55.
    const Vec3 from{LaneX(side) - reach / 2, 0, z};
    p.patch.allItems.emplace_back(
        BuildMovingItemSlot(e, p.SideOf(side), from, {reach, 0, 0}, 1.3f));
}

// A red wall across one side: the runner has to be on the other side when it gets there. A soft
// one is a poor item the runner breaks through (it goes, as a picked item does).
void Barrier(engine::Engine& e, const PatchParts& p, Side side, float z, Walls walls) {
    const float x =
        side == Side::Left ? -(kRoadWidth / 2 - kBarrier.x / 2) : kRoadWidth / 2 - kBarrier.x / 2;
    GameObject& wall = Part(e, &p.SideOf(side), "Barrier", {x, 0, z});
    Shape(e, wall, "Wall", {"box", kBarrier, palette::kDeadly}, {0, kBarrier.y / 2, 0});
    const float outward = side == Side::Left ? -kBarrierGrace / 2 : kBarrierGrace / 2;
    const bool soft = walls == Walls::Soft;
    TriggerBox(wall, soft ? "MakePoor" : "Death", kBarrierHit, {outward, kBarrier.y / 2, 0});
    if (soft) wall.AddComponent<CollectableItem>().parent = wall;
    wall.AddComponent<FairStart>();
}

GameObject& PlainPatch(engine::Engine& e, GameObject* parent) {
    const PatchParts p = Begin(e, parent, "Patch.Rows", palette::kSeams[0]);
    for (float z : {1.2f, 3.3f, 5.4f, 7.5f, 9.6f}) Row(e, p, z);
    return p.root;
}

// The slot beside the wall leaves a narrow way between the two when it shows a poor item.
GameObject& LeftBarrierPatch(engine::Engine& e, GameObject* parent, Walls walls) {
    const PatchParts p = Begin(e, parent, "Patch.LeftWall", palette::kSeams[1]);
    Row(e, p, 0.8f);
    Row(e, p, 2.8f);
    Barrier(e, p, Side::Left, 5.6f, walls);
    Slot(e, p, Side::Right, 5.6f);
    Row(e, p, 8.2f);
    Row(e, p, 10.2f);
    return p.root;
}

GameObject& SwingPatch(engine::Engine& e, GameObject* parent, Walls walls) {
    const PatchParts p = Begin(e, parent, "Patch.Swings", palette::kSeams[2]);
    Row(e, p, 0.8f);
    SwingingSlot(e, p, Side::Left, 3.0f, 0.7f);
    SwingingSlot(e, p, Side::Right, 3.0f, 0.7f);
    Barrier(e, p, Side::Right, 5.8f, walls);
    Row(e, p, 8.3f);
    Row(e, p, 10.3f);
    return p.root;
}

}  // namespace

void BuildStartApron(engine::Engine& e) {
    constexpr float kLength = 16;  // what the run camera sees behind the start line
    // The root is set back by the full length and its pieces are centred at 8, so the apron covers
    // z -16 to 0 and ends where a patch placed at 0 begins.
    GameObject& apron = Part(e, nullptr, "StartApron", {0, 0, -kLength});
    Shape(e, apron, "Road", {"box", {kRoadWidth, 0.1f, kLength}, palette::kRoad},
          {0, -0.05f, kLength / 2});
    for (float x : {-kRoadWidth / 2, kRoadWidth / 2})
        Shape(e, apron, "Edge", {"box", {0.08f, 0.03f, kLength}, palette::kRoadEdge},
              {x, 0.01f, kLength / 2});
}

std::vector<engine::Template> TrackPatchTemplates(Walls walls) {
    return {{PlainPatch},
            {[walls](engine::Engine& e, GameObject* parent) -> GameObject& {
                return LeftBarrierPatch(e, parent, walls);
            }},
            {[walls](engine::Engine& e, GameObject* parent) -> GameObject& {
                return SwingPatch(e, parent, walls);
            }}};
}

}  // namespace scenes::game
