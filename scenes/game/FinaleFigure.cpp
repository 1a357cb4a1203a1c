/*
 * Builds the people of the finale out of plain parts and shapes. A waiting figure is a root with a
 * hit box, a stand and a body; the body's finalBody is handed six outfits, all hidden, one for
 * each skin. The couple is one root with an animator and two persons, each given three outfits of
 * which only the first shows. The order in which children and outfits are made matters, since they
 * are found again by position.
 */
#include "scenes/game/FinaleFigure.h"

#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "game/run/finalBody.h"
#include "scenes/game/Palette.h"
#include "scenes/game/SceneParts.h"
#include "scenes/game/SkinLooks.h"

namespace scenes::game {
namespace {

using engine::GameObject;
using engine::Vec3;

// Also gives the hit box its height: the centre is set at half of 1.8, which is 0.9, so the box
// reaches from the root's own level up to 1.8.
constexpr Vec3 kFigureSize{0.8f, 1.8f, 0.5f};
constexpr engine::Color kWaitingHair{0.30f, 0.20f, 0.12f, 1};

// One skin's outfit on a figure: the body in the outfit's colour, then the hair it is given.
finalBody::Outfit FigureOutfit(engine::Engine& e, GameObject& body, const SkinLook& look) {
    // Hidden until the figure's first frame dresses it.
    GameObject& dress = Hidden(
        Shape(e, body, std::string(look.name) + ".Dress", {"figure", Vec3::One(), look.outfit}));
    GameObject& hair =
        Hidden(Shape(e, body, std::string(look.name) + ".Hair",
                     {"capsule", {0.55f, 0.35f, 0.5f}, kWaitingHair}, {0, 1.55f, 0.12f}));
    // The order counts: the dress is the first piece and the hair the second.
    return {dress, hair};
}

void Dress(engine::Engine& e, GameObject& body, finalBody& figure) {
    // Entry i receives kSkinLooks[i], so this order must match that table; swapping two entries
    // would dress a figure in another skin's look. A list shorter than kSkinCount would leave null
    // pointers for the loop to write through.
    finalBody::Outfit* outfits[kSkinCount] = {&figure.belowNormalOutFit, &figure.normalOutFit,
                                              &figure.belowRichOutFit,   &figure.richOutFit,
                                              &figure.busniessOutFit,    &figure.billingOutFit};
    for (int skin = 0; skin < kSkinCount; ++skin)
        *outfits[skin] = FigureOutfit(e, body, kSkinLooks[static_cast<std::size_t>(skin)]);
}

// A dress of the couple, hidden unless it is the pair worn first.
GameObject& PairPiece(engine::Engine& e, GameObject& person, int pair, engine::Color colour) {
    GameObject& piece =
        Shape(e, person, "Outfit" + std::to_string(pair), {"figure", Vec3::One(), colour});
    // Pairs 1 and 2 start hidden, so each person wears exactly one outfit at the start.
    if (pair != 0) Hidden(piece);
    return piece;
}

}  // namespace

GameObject& BuildWaitingFigure(engine::Engine& e, GameObject& parent, Vec3 localPosition,
                               bool facingLeft) {
    GameObject& root = Part(e, &parent, "Figure", localPosition);
    root.GetTransform().SetLocalEulerAngles({0, facingLeft ? -90.0f : 90.0f, 0});
    root.tag = "Spend";
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.size = kFigureSize;
    box.center = {0, kFigureSize.y / 2, 0};
    Shape(e, root, "Stand", {"cylinder", {0.9f, 0.02f, 0.9f}, palette::kRoadEdge}, {0, 0.02f, 0});
    // Made after the stand, which makes it the root's second child; a part added before it would
    // move the finalBody to another place.
    GameObject& body = Part(e, &root, "Body");
    Dress(e, body, body.AddComponent<finalBody>());
    return root;
}

Couple BuildCouple(engine::Engine& e, GameObject& parent, Vec3 localPosition) {
    // Indexed by pair, like the girl's colours: pair 0 puts the boy in blue and the girl in pink.
    // Both lists need one colour for each round of the loop below.
    static constexpr engine::Color kBoy[] = {
        {0.25f, 0.45f, 0.85f, 1}, {0.15f, 0.15f, 0.20f, 1}, {0.95f, 0.95f, 0.95f, 1}};
    static constexpr engine::Color kGirl[] = {
        {0.98f, 0.45f, 0.65f, 1}, {0.85f, 0.15f, 0.25f, 1}, {0.98f, 0.90f, 0.55f, 1}};
    Couple couple;
    GameObject& root = Part(e, &parent, "Couple", localPosition);
    root.GetTransform().SetLocalEulerAngles({0, 180, 0});  // looking down the way
    auto& animator = root.AddComponent<engine::Animator>();
    // Adds AC_0, AC_1 and AC_2, as many as there are outfit pairs.
    for (int i = 0; i < 3; ++i)
        animator.AddParameter("AC_" + std::to_string(i), engine::AnimatorParameterType::Bool);
    GameObject& boy = Part(e, &root, "Boy", {-0.45f, 0, 0});
    GameObject& girl = Part(e, &root, "Girl", {0.45f, 0, 0});
    for (int pair = 0; pair < 3; ++pair)
        couple.cloths.push_back(
            {PairPiece(e, boy, pair, kBoy[pair]), PairPiece(e, girl, pair, kGirl[pair])});
    couple.root = &root;
    return couple;
}

}  // namespace scenes::game
