/*
 * Turns the run's flags and the animator's parameters into a mood, and the mood into the model's
 * height and turn. Each frame OnFrame latches the walk and the win, lets MoodOf choose, and
 * handles a change of mood once. It then poses the model from the time spent in that mood.
 */
#include "scenes/game/RunnerMotion.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/run/GameManager.h"

namespace scenes::game {
namespace {

constexpr float kTau = 6.2831853f;
constexpr float kStrideBob = 0.09f;  // world units at the top of a stride
constexpr float kStridesPerSecond = 3.2f;
constexpr float kBreathSway = 3;  // degrees
constexpr float kCheerHop = 0.35f;
constexpr float kCheerSeconds = 0.55f;  // one hop
constexpr float kWinHop = 0.7f;
constexpr float kWinSeconds = 0.9f;  // one hop and turn

// 0 at both ends of a hop, 1 at its top.
float Hop(float phase, float period) {
    const float t = std::fmod(phase, period) / period;
    return 4 * t * (1 - t);
}

}  // namespace

RunnerMotion::Mood RunnerMotion::MoodOf(float speed, bool walked, bool won) {
    // The order decides: a win outranks everything, and a finale already walked outranks
    // isGameOver, so that runner still cheers.
    if (won) return Mood::Winning;
    if (GameManager::finalPatchRuning && walked) return speed > 0 ? Mood::Walking : Mood::Cheering;
    if (GameManager::isGameOver) return Mood::Still;
    return speed > 0 ? Mood::Walking : Mood::Waiting;
}

void RunnerMotion::OnFrame() {
    if (!animator) return;
    // "Win" is a trigger nothing else consumes: this is the state that takes it.
    if (!won_ && animator->ConsumeTrigger("Win")) won_ = true;
    const float speed = animator->GetFloat("Speed");
    // Latched, so a later speed of 0 reads as Cheering rather than Waiting.
    if (GameManager::finalPatchRuning && speed > 0) walked_ = true;
    const Mood mood = MoodOf(speed, walked_, won_);
    if (mood != last_) {
        phase_ = 0;
        if (last_ == Mood::Waiting) Pose(0, 0);  // the sway ends facing ahead
        // Read once here, since Winning rewrites the turn every frame and would compound it.
        if (mood == Mood::Winning) baseTurn_ = GetTransform().LocalEulerAngles().y;
        if (mood == Mood::Cheering && !cheered_ && confetti) {
            cheered_ = true;
            confetti->Play();
        }
        if (mood == Mood::Winning && confetti) confetti->Play();
        // Still gets no pose in the switch, so the model lands here.
        if (mood == Mood::Still) Pose(0, GetTransform().LocalEulerAngles().y);
        last_ = mood;
    }
    phase_ += static_cast<float>(GetEngine().GetTime().DeltaTime());
    switch (mood) {
        case Mood::Waiting:
            Pose(0, kBreathSway * std::sin(phase_ * 1.8f));
            break;
        case Mood::Walking:
            // fabs gives two bumps per sine cycle, hence the half: 3.2 bobs a second.
            Pose(kStrideBob * std::fabs(std::sin(phase_ * kStridesPerSecond * kTau / 2)),
                 GetTransform().LocalEulerAngles().y);
            break;
        case Mood::Cheering:
            Pose(kCheerHop * Hop(phase_, kCheerSeconds), GetTransform().LocalEulerAngles().y);
            break;
        case Mood::Winning: {
            const float turns = std::floor(phase_ / kWinSeconds);
            const float t = std::fmod(phase_, kWinSeconds) / kWinSeconds;
            // At phase_ 1.35, turns is 1 and t is 0.5: 540 degrees past baseTurn_, at the hop's
            // top.
            Pose(kWinHop * Hop(phase_, kWinSeconds), baseTurn_ + 360 * (turns + t));
            break;
        }
        case Mood::Still:
            break;
    }
}

void RunnerMotion::Pose(float height, float turn) {
    engine::Transform& t = GetTransform();
    engine::Vec3 at = t.LocalPosition();
    at.y = height;
    t.SetLocalPosition(at);
    engine::Vec3 angles = t.LocalEulerAngles();
    // fmod keeps the sign: a sway of -3 stays -3, while 540 becomes 180.
    angles.y = std::fmod(turn, 360.0f);
    t.SetLocalEulerAngles(angles);
}

}  // namespace scenes::game
