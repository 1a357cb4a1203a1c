#pragma once
// The privacy-law consent screen. The home screen sends a player here who has never answered;
// agreeing or declining stores the answer, tells the ad network (which goes on showing ads, chosen
// without the player's data after a no), and moves on. The player can change the answer later in
// Settings. The terms button opens the terms page that belongs to the publisher of this app,
// chosen by its application identifier.
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine::net {
class Configuration;
}

class CCPA : public engine::Component {
  public:
    // ---- scene fields ----
    std::string NextSceneName = "HomeScreen";  // the scene loaded after consent

    // ---- operations for the scene's buttons ----
    void OnAgreeButtonClick();
    void OnDeclineButtonClick();
    void openTerms();

    // The configured terms page for an app identifier: "talvexa" apps first, then "quorin" apps,
    // then the general page (letter case does not matter).
    [[nodiscard]] static std::string TermsPageFor(std::string_view applicationIdentifier,
                                                  const engine::net::Configuration& config);

  private:
    void Answer(bool consent);
};
