#include "engine/Random.h"

#include <algorithm>

namespace engine {
namespace {

struct RandomState {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    std::deque<int> scriptedInts;
    std::deque<float> scriptedFloats;
    std::deque<Random::Draw> recent;  // the last few draws, for tests
};

RandomState& S() {
    static RandomState s;
    return s;
}

void Record(bool isFloat, double a, double b) {
    auto& r = S().recent;
    r.push_back({isFloat, a, b});
    if (r.size() > 64) r.pop_front();
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    S().state = seed * 0x9E3779B97F4A7C15ull + 1;
}
std::uint64_t Random::State() {
    return S().state;
}
void Random::SetState(std::uint64_t state) {
    S().state = state;
}

// splitmix64: small, fast and good enough for gameplay.
std::uint64_t Random::NextBits() {
    std::uint64_t z = (S().state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int a, int b) {
    Record(false, a, b);
    if (!S().scriptedInts.empty()) {
        const int v = S().scriptedInts.front();
        S().scriptedInts.pop_front();
        return v;
    }
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Multiply-shift keeps the bias below 2^-32 for any int span.
    const std::uint64_t pick =
        static_cast<std::uint64_t>((static_cast<unsigned __int128>(NextBits()) * span) >> 64);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(pick));
}

float Random::Range(float a, float b) {
    Record(true, a, b);
    if (!S().scriptedFloats.empty()) {
        const float v = S().scriptedFloats.front();
        S().scriptedFloats.pop_front();
        return v;
    }
    // 24 bits over 2^24 - 1 steps reach both ends exactly.
    const float t = static_cast<float>(NextBits() >> 40) / 16777215.0f;
    // Rounding of a + (b - a) * t can step just past an end; both ends are part of the range.
    return std::clamp(a + (b - a) * t, std::min(a, b), std::max(a, b));
}

void Random::ScriptNext(int value) {
    S().scriptedInts.push_back(value);
}
void Random::ScriptNext(float value) {
    S().scriptedFloats.push_back(value);
}
const std::deque<Random::Draw>& Random::RecentDraws() {
    return S().recent;
}
void Random::ClearScript() {
    S().scriptedInts.clear();
    S().scriptedFloats.clear();
    S().recent.clear();
}

}  // namespace engine
