/*
 * Builds the track as a routine spread over frames. The level number gives the patch count, random
 * draws choose a template for each place, and one running position sets where each copy goes along
 * z. The end patch takes the position after the last random one.
 */
#include "game/run/GroundManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Errors.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/SaturatingMath.h"
#include "game/run/LevelNumber.h"

namespace {

constexpr std::int32_t kFewestPatches = 10;
constexpr float kPatchesPerLevel = 1.2f;
constexpr int kTemplateDrawBound = 100;

}  // namespace

std::int32_t GroundManager::CurrentLevel() const {
    return LevelNumber::Current();
}

std::int32_t GroundManager::PatchPerLevel() const {
    return PatchCount(CurrentLevel(), maxNumberOfPatches);
}

std::int32_t GroundManager::PatchCount(std::int32_t level, std::int32_t maxPatches) {
    // Single precision, as the count is tuned: level 8 gives 10.8 and so 10, level 9 gives 12.
    const float levels = static_cast<float>(static_cast<std::int64_t>(level) + 1);
    // The cast drops the fraction: level 7 gives 9.6, so 9, which the floor below raises to 10.
    const std::int32_t count = TruncateToInt32(levels * kPatchesPerLevel);
    if (count < kFewestPatches) return kFewestPatches;
    // With the default maximum of 10, level 9's count of 12 is cut back to 10.
    return count > maxPatches ? maxPatches : count;
}

void GroundManager::OnFirstFrame() {
    StartRoutine(BuildTrack());
}

engine::Routine GroundManager::BuildTrack() {
    // 1. the unlocked-patch count (a zero divisor from the scene unlocks nothing)
    if (changePatchAfterLevel != 0)
        unlockedPatch = SaturatingAdd(CurrentLevel(), 1) / changePatchAfterLevel;
    else
        engine::Log::Warning("changePatchAfterLevel is 0; no patch counts as unlocked.");
    // 2.
    const std::int32_t total = PatchPerLevel();
    std::int32_t p = 0;
    // 3. one patch per frame
    for (std::int32_t i = 0; i < total; ++i) {
        co_await engine::NextFrame{};
        const int r = engine::Random::Range(0, kTemplateDrawBound);
        // Must come before the modulo below, which would divide by zero on an empty list.
        if (Patches.empty()) throw engine::IndexError(r, 0);
        PlacePatch(engine::At(Patches, r % static_cast<int>(Patches.size())), p);
        // Ends equal to total, so with 10 patches of length 11 the end patch lands at z 110.
        ++p;
    }
    // 4. the end patch, on the frame of the last patch
    PlacePatch(endPatch, p);
}

void GroundManager::PlacePatch(const engine::Template& patch, std::int32_t position) {
    const engine::Vec3 at{0, 0, patchLength * static_cast<float>(position)};
    engine::GameObject& copy = GetEngine().Instantiate(patch, at, &*PatchParent);
    copy.GetTransform().SetRotation(engine::Quat{});
}
