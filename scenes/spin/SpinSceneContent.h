#pragma once
// The "Spin" scene: the prize wheel with its pointer and sector labels, the spin count, the spin
// button and the no-spins notice.
#include <cstdint>
#include <vector>

namespace engine {
class Engine;
class SceneRegistry;
}  // namespace engine

namespace scenes::spin {

inline constexpr const char* kSpinScene = "Spin";

// The coins of each sector, in sector order (clockwise from the pointer at rest).
const std::vector<std::int32_t>& WheelPrizes();

void BuildSpinScene(engine::Engine& e);
void RegisterSpinScene(engine::SceneRegistry& registry);

}  // namespace scenes::spin
