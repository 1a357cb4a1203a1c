#pragma once
// How a lost run ended, shown to the player the moment it happens and told again on the lose
// card. It sits on the runner's root (whose collider meets the walls) and watches the run: when the
// run is over without the finish having been reached, the runner is knocked back and tipped over,
// red sparks fly, the view shakes and the screen flashes red, all at once. The five seconds until
// the lose card then play as the end of the run: the camera slowly backs away and rises, and the
// cause drops in as a headline that bobs until the card arrives and takes it away.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

enum class LossCause { None, Wall, OutOfMoney, TooRichForTheWay };

class RunOutcome : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> model;       // the runner's model, knocked back
    engine::Ref<engine::Camera> camera;          // the run camera, shaken
    engine::Ref<engine::ParticleSystem> sparks;  // burst at the hit
    engine::Ref<engine::ui::Image> flash;        // a full-screen red veil, faded out
    engine::Ref<engine::ui::Text> headline;      // the cause, on a band dropped in after the hit
    engine::Ref<engine::GameObject> card;        // the lose card: the headline goes when it shows

    // The cause of the last lost run of the launch, for the lose card.
    static inline LossCause lastCause = LossCause::None;
    [[nodiscard]] static std::string CauseText(LossCause cause);
    // What to do better next time.
    [[nodiscard]] static std::string AdviceText(LossCause cause);

    // ---- lifecycle ----
    void OnCreated() override;
    void OnTriggerEntered(engine::Collider& other) override;
    void OnAfterFrame() override;

  private:
    engine::Routine Hit();
    engine::Routine Aftermath();

    bool wallTouched_ = false;
    bool finished_ = false;
    bool ended_ = false;
};
