/*
 * Dresses a figure on its first frame and hides the hair until giveHairs shows it again. DressIn
 * passes the outfits to WearOutfit together with currentObjects, and Hair later looks the piece up
 * there, so dressing has to come before any use of the hair.
 */
#include "game/run/finalBody.h"

#include <exception>
#include <iterator>
#include <string>

#include "engine/Errors.h"
#include "engine/Log.h"
#include "game/playerdata/PlayerData.h"
#include "game/run/OutfitSelection.h"

namespace {

constexpr long long kHairPiece = 1;

}  // namespace

void finalBody::OnFirstFrame() {
    // Must be set before SetSkin, because DressIn dereferences the parent and passes the child
    // count on.
    ClothsParent = Object();
    childCount = static_cast<std::int32_t>(Object().ChildCount());
    SetSkin();
    Hair().SetActive(false);
}

void finalBody::SetSkin() {
    try {
        DressIn(PlayerData::selectedSkin());
    } catch (const std::exception& e) {
        // A figure missing some outfit still stands; what was dressed so far stays.
        engine::Log::Error(e.what());
    }
}

void finalBody::giveHairs() {
    Hair().SetActive(true);
}

void finalBody::DressIn(std::int32_t skin) {
    WearOutfit(skin,
               {&belowNormalOutFit, &normalOutFit, &belowRichOutFit, &richOutFit, &busniessOutFit,
                &billingOutFit},
               mustOnObjects, currentObjects, *ClothsParent, childCount);
}

engine::GameObject& finalBody::Hair() const {
    // Reading an empty optional would be undefined, so a figure without an outfit raises an error
    // naming it.
    if (!currentObjects)
        throw engine::NullReferenceError("The figure " + Object().name + " wears no outfit.");
    return *engine::At(*currentObjects, kHairPiece);
}
