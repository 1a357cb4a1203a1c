#pragma once
// Game time. It advances once per frame by the frame's step, clamped to the largest step, and is
// kept in double precision so that waits land on the frame the design expects: at 60 Hz a 0.2 s
// wait started on frame 0 resumes on frame 12 (12 x 1/60 = 0.2), never on 13 by accumulated
// rounding. Comparisons allow for a microsecond of rounding.
#include <cstdint>

namespace engine {

inline constexpr double kTimeEpsilon = 1e-6;

class Time {
public:
    // this frame
    [[nodiscard]] float DeltaTime() const { return deltaTime_; }
    [[nodiscard]] double Now() const { return now_; }
    [[nodiscard]] double TimeSinceStart() const { return now_; }
    [[nodiscard]] std::int64_t FrameCount() const { return frameCount_; }

    // settings the game may change
    [[nodiscard]] float MaxDeltaTime() const { return maxDeltaTime_; }
    void SetMaxDeltaTime(float s) { maxDeltaTime_ = s; }
    [[nodiscard]] float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s; }

    // True when game time has reached `due` (within rounding).
    [[nodiscard]] bool Reached(double due) const { return now_ + kTimeEpsilon >= due; }

    // Called by the frame loop: starts a frame of `step` seconds (clamped; never negative).
    void BeginFrame(double step);

private:
    double now_ = 0;
    float deltaTime_ = 0;
    float maxDeltaTime_ = 1.0f / 3.0f;
    float fixedDeltaTime_ = 0.02f;
    std::int64_t frameCount_ = 0;
};

}  // namespace engine
