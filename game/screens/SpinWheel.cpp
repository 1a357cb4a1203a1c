#include "game/screens/SpinWheel.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "game/SaturatingMath.h"
#include "game/playerdata/PlayerData.h"
#include "game/screens/SpinScene.h"

namespace {

// The wheel's rotation about z, in [0, 360).
float RestingAngle(float z) {
    // fmod keeps the sign of z, so -90 stays -90 and is lifted to 270, while 765 becomes 45.
    const float a = std::fmod(z, 360.0f);
    return a < 0 ? a + 360.0f : a;
}

}  // namespace

// The exact share of the turn: a whole-degree angle put the pointer on another sector than the
// one paid whenever 360 is not a multiple of the count (19 prizes: 18 degrees against 18.95).
float SpinWheel::AnglePerItemFor(std::size_t prizes) {
    if (prizes == 0) return 0;
    return 360.0f / static_cast<float>(prizes);
}

void SpinWheel::OnFirstFrame() {
    // The angle first: a labelling fault must not leave the wheel stopping on sector 0.
    spinning = false;
    anglePerItem = AnglePerItemFor(prize.size());
    LabelSectors();
}

// Labels as many sectors as there are both labels and prizes; a count that differs is a scene
// fault, logged, and the wheel still lands on the sector it pays.
void SpinWheel::LabelSectors() {
    const std::size_t labels = textsParent ? textsParent->ChildCount() : 0;
    if (labels != prize.size())
        engine::Log::Warning("The wheel has " + std::to_string(labels) + " labels for " +
                             std::to_string(prize.size()) + " prizes.");
    for (std::size_t i = 0; i < prize.size() && i < labels; ++i)
        if (auto* text = textsParent->Child(i).GetComponent<engine::ui::Text>())
            text->text = std::to_string(prize[i]);
}

void SpinWheel::OnFrame() {
    if (!GetEngine().input.KeyDown(engine::Key::Space)) return;
    // The keyboard's shortcut is the spin button: the same checks, the same costs.
    if (SpinScene* screen = GetEngine().FindObjectOfType<SpinScene>()) screen->OnSpinButtonCLick();
}

void SpinWheel::OnDisabled() {
    // Closing the screen mid-turn ends the turn's routine; the spin it took still pays.
    if (!pendingPrize) return;
    spinning = false;
    Pay(*pendingPrize);
}

void SpinWheel::Spin() {
    if (spinning) return;
    if (prize.empty()) throw engine::IndexError(0, 0);  // a wheel without prizes: a scene error
    PlayerData::Spins(SaturatingAdd(PlayerData::Spins(), -1));
    randomTime = engine::Random::Range(kFewestTurnSeconds, kMostTurnSeconds + 1);
    const int r = engine::Random::Range(0, 100);
    itemNumber = r % static_cast<int>(prize.size());
    anglePerItem = AnglePerItemFor(prize.size());  // the prizes the turn pays from
    const float maxAngle =
        anglePerItem * static_cast<float>(itemNumber) + static_cast<float>(randomTime) * 360.0f;
    StartRoutine(Turn(static_cast<float>(randomTime), maxAngle));
}

engine::Routine SpinWheel::Turn(float duration, float maxAngle) {
    spinning = true;
    float timer = 0;
    engine::Transform& wheel = GetTransform();
    const float startAngle = RestingAngle(wheel.LocalEulerAngles().z);
    // The target is at least one full turn and the start is reduced to a single turn, so the wheel
    // never runs backwards. From 90 to 855 it sweeps 765.
    const float sweep = maxAngle - startAngle;
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // This reference may point into animationCurves and is used across frames, so that list must
    // not change during a turn.
    const engine::AnimationCurve& curve =
        animationCurves.empty() ? linear
                                : animationCurves[static_cast<std::size_t>(engine::Random::Range(
                                      0, static_cast<int>(animationCurves.size())))];
    const std::int32_t p = prize.at(static_cast<std::size_t>(itemNumber));
    pendingPrize = p;
    for (engine::ParticleSystem* system :
         particle_System->Object().GetComponentsInChildren<engine::ParticleSystem>(true))
        system->SetFirstBurstCount(p / 10 * 4);

    while (timer < duration) {
        wheel.SetLocalEulerAngles({0, 0, startAngle + sweep * curve.Evaluate(timer / duration)});
        timer += GetEngine().GetTime().DeltaTime();
        co_await engine::NextFrame{};
    }
    // The loop's last step falls short of the full duration, so the exact resting angle is set
    // here, whatever value the curve ends on.
    wheel.SetLocalEulerAngles({0, 0, startAngle + sweep});
    spinning = false;
    particle_System->Play();
    Pay(p);
}

void SpinWheel::Pay(std::int32_t p) {
    // Cleared before the coins are added, so a later OnDisabled finds nothing left to pay. The
    // amount was passed by value and outlives the reset.
    pendingPrize.reset();
    engine::Log::Info("Prise " + std::to_string(p));
    PlayerData::Coins(SaturatingAdd(PlayerData::Coins(), p));
}
