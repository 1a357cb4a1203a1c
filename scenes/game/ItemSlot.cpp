/*
 * Assembles an item slot as a small object tree: a root with the Item component, and under it a
 * rich and a poor branch, each with three looks, a coloured disc and a trigger. Both branches are
 * built for every slot, since the choice between them comes later. Item holds references down to
 * the branches and looks, while each trigger's CollectableItem points back up to the root.
 */
#include "scenes/game/ItemSlot.h"

#include "engine/Engine.h"
#include "game/run/CollectableItem.h"
#include "game/run/Item.h"
#include "game/run/MoverItem.h"
#include "scenes/game/Palette.h"
#include "scenes/game/SceneParts.h"
#include "scenes/game/Turntable.h"

namespace scenes::game {
namespace {

using engine::GameObject;
using engine::Vec3;

// Shared by the shampoo, the conditioner and the used-up bottle, so the good and bad bottles keep
// one scale.
constexpr Vec3 kBottle{0.8f, 0.8f, 0.8f};

// Hides the look as it is created; the disc and the trigger do not go through here.
engine::Ref<GameObject> Variant(engine::Engine& e, GameObject& appearance, const char* name,
                                const Look& look) {
    return Hidden(Shape(e, appearance, name, look));
}

// A flat disc on the road under the item: mint for what helps, red for what hurts, so the two
// read apart at a glance long before their shapes do.
void Base(engine::Engine& e, GameObject& appearance, engine::Color colour) {
    Shape(e, appearance, "Base", {"cylinder", {0.78f, 0.015f, 0.78f}, colour}, {0, 0.012f, 0});
}

// The box is raised by half its height, so it stands on the slot's origin: 1.2 high means a centre
// at 0.6. The parent is the slot's root rather than the branch, which ties the pickup to the whole
// item.
void TaggedTrigger(engine::Engine& e, GameObject& appearance, GameObject& root, const char* tag,
                   Vec3 size) {
    GameObject& trigger = Part(e, &appearance, std::string(tag) + "Trigger");
    TriggerBox(trigger, tag, size, {0, size.y / 2, 0});
    trigger.AddComponent<CollectableItem>().parent = root;
}

void RichLooks(engine::Engine& e, Item& item, GameObject& root) {
    GameObject& rich = Part(e, &root, "Rich");
    item.RichObj = rich;
    // Indexed by RichItemType: shampoo, conditioner, hair colour.
    item.objects = {
        Variant(e, rich, "Shampoo", {"shampoo", kBottle, palette::kShampoo}),
        Variant(e, rich, "Conditioner", {"conditioner", kBottle, palette::kConditioner}),
        Variant(e, rich, "HairColor", {"haircolor", {0.7f, 0.7f, 0.7f}, palette::kSwatchBox}),
    };
    // Runs after the list is filled, and for the rich looks only; the poor ones get no Turntable.
    for (const auto& look : item.objects) look->AddComponent<Turntable>();
    Base(e, rich, palette::kGoodBase);
    TaggedTrigger(e, rich, root, "MakeRich", kRichTrigger);
}

void PoorLooks(engine::Engine& e, Item& item, GameObject& root) {
    GameObject& poor = Part(e, &root, "Poor");
    item.PoorObj = poor;
    item.poorObjects = {
        Variant(e, poor, "Scissors", {"scissors", {0.8f, 0.8f, 0.8f}, palette::kDarkSteel}),
        Variant(e, poor, "Razor", {"razor", {0.9f, 0.9f, 0.9f}, palette::kDarkSteel}),
        Variant(e, poor, "UsedBottle", {"bottle", kBottle, palette::kSteel}),
    };
    Base(e, poor, palette::kBadBase);
    TaggedTrigger(e, poor, root, "MakePoor", kPoorTrigger);
}

}  // namespace

// Returns the Item; callers reach the slot's root through its Object(), as the moving variant
// does.
Item& BuildItemSlot(engine::Engine& e, GameObject& side, Vec3 localPosition) {
    GameObject& root = Part(e, &side, "Item", localPosition);
    Item& item = root.AddComponent<Item>();
    item.Colors = palette::HairColours();
    RichLooks(e, item, root);
    PoorLooks(e, item, root);
    return item;
}

Item& BuildMovingItemSlot(engine::Engine& e, GameObject& side, Vec3 localPosition, Vec3 swing,
                          float speed) {
    Item& item = BuildItemSlot(e, side, localPosition);
    // The mover sits on the root, so looks, discs and triggers swing together.
    auto& mover = item.Object().AddComponent<MoverItem>();
    mover.Pos1 = localPosition;
    // The swing is an offset: a slot at x 1 with a swing of -2 moves between 1 and -1.
    mover.Pos2 = localPosition + swing;
    mover.speed = speed;
    return item;
}

}  // namespace scenes::game
