#pragma once
// The one shared random generator. Integer draws in [a, b) exclude b (an empty range gives a);
// float draws in [a, b] include both ends. The same seed gives the same stream on every platform:
// the mapping from bits to ranges is our own, not the standard library's distributions.
#include <cstdint>
#include <deque>
#include <variant>

namespace engine {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    // The generator's whole state: what a replay that starts mid-session sets back.
    [[nodiscard]] static std::uint64_t State();
    static void SetState(std::uint64_t state);
    [[nodiscard]] static int Range(int a, int b);
    [[nodiscard]] static float Range(float a, float b);
    [[nodiscard]] static float Value() { return Range(0.0f, 1.0f); }

    // Tests script the next draws; each scripted value is returned as is by the next draw of its
    // kind, and the range asked for is recorded.
    static void ScriptNext(int value);
    static void ScriptNext(float value);
    struct Draw {
        bool isFloat;
        double a, b;
    };
    [[nodiscard]] static const std::deque<Draw>& RecentDraws();
    static void ClearScript();

  private:
    [[nodiscard]] static std::uint64_t NextBits();
};

}  // namespace engine
