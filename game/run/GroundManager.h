#pragma once
// Lays the level's track when the game scene starts: a row of patches along the world z axis, one
// per frame, each a copy of a randomly chosen template, closed by the end patch that holds the
// finish and the finale. The patches decide their own content once created.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

class GroundManager : public engine::Component {
  public:
    // ---- scene fields ----
    engine::Ref<engine::GameObject> PatchParent;  // parent of every patch copy
    engine::Template endPatch;                    // the closing patch with finish and finale
    std::vector<engine::Template> Patches;        // the templates to choose from
    float patchLength = 11;
    std::int32_t changePatchAfterLevel = 3;
    std::int32_t maxNumberOfPatches = 10;

    // ---- computed at start ----
    // Patches unlocked by the level so far; kept for the scene, every template can appear.
    std::int32_t unlockedPatch = 0;

    [[nodiscard]] std::int32_t CurrentLevel() const;
    [[nodiscard]] std::int32_t PatchPerLevel() const;
    // The patch count of a level: (level + 1) × 1.2, at least 10 and at most `maxPatches`.
    [[nodiscard]] static std::int32_t PatchCount(std::int32_t level, std::int32_t maxPatches);

    void OnFirstFrame() override;

  private:
    engine::Routine BuildTrack();
    void PlacePatch(const engine::Template& patch, std::int32_t position);
};
