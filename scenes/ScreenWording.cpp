#include "scenes/ScreenWording.h"

#include "engine/ui/Wording.h"

namespace scenes {

void AddScreenWording(engine::ui::Wording& wording) {
    const auto whole = [&](const char* text, const char* shown) {
        wording.Add({text, "", shown, "", true});
    };
    const auto around = [&](const char* prefix, const char* suffix, const char* shownPrefix,
                            const char* shownSuffix) {
        wording.Add({prefix, suffix, shownPrefix, shownSuffix, false});
    };
    // The result panel's titles.
    whole("Comlete", "Complete!");
    whole("TryAgian", "Try Again");
    // The skin screen: its stats, its confirmation card and the card when coins are short.
    around("Weight : ", "Kg", "Weight ", " kg");
    around("Bounce : ", "e", "Bounce ", "");
    around("BUY : ", "", "BUY ", "");
    around("Do you want to buy this Item in ", " coins", "Buy this skin for ", " coins?");
    whole("Insufficient funds!\n watch video to get 100 coins",
          "Not enough coins!\nWatch a video to get 100 coins.");
    whole("Insufficient funds!\n you should earn some ", "Not enough coins.\nWin levels for more!");
    // The wheel with no spins left.
    whole("Insufficient spins,\nwatch video ad to get a spin",
          "No spins left!\nWatch a video to get one.");
    whole("Insufficient spins", "No spins left.\nCome back later!");
    // The daily gift before it is due.
    around("Next Reward Available In ", "", "Next gift in ", "");
    // The level's score and reward lines.
    around("Score : ", "", "Score: ", "");
    around("Reward :", "", "Reward: ", "");
}

}  // namespace scenes
