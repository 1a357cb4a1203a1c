/*
 * Chooses one picture for each place from the saved number of completed levels whenever the object
 * is enabled. PictureIndices does the arithmetic without touching the scene, and OnEnabled only
 * applies its result.
 */
#include "game/run/CutSceneContent.h"

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "game/ads/AdManager.h"
#include "game/playerdata/PlayerData.h"

// The chapter starts at picture 0 for levels below 5, at 5 for 5 to 9, at 10 for 10 to 14 and at
// 15 from there on.
std::vector<std::size_t> CutSceneContent::PictureIndices(std::int32_t levels, std::size_t places,
                                                         std::size_t pictures) {
    std::size_t base = 5;
    if (levels > 14) {
        base = 15;
    } else if (levels > 9) {
        base = 10;
    } else if (levels < 5) {
        base = 0;
    }
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < places; ++i) {
        // Once the base drops to 0 it stays there while i runs on: 5 places with base 5 and 8
        // pictures give 5, 6, 7, 3, 4.
        if (i + base >= pictures) base = 0;
        indices.push_back(i + base);
    }
    return indices;
}

void CutSceneContent::OnEnabled() {
    const auto indices =
        PictureIndices(PlayerData::GetInt("Level", 0), slids.size(), cutScene.size());
    for (std::size_t i = 0; i < slids.size(); ++i)
        slids[i]->sprite = engine::At(cutScene, static_cast<long long>(indices[i]));
}

void CutSceneContent::NextButtonClick() {
    AdManager::Instance()->ShowInterstitialAd();
    GetEngine().LoadScene("LevelSelection");
}
