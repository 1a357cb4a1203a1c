#pragma once
// An animation controller's parameters, set by name: floats ("Speed"), bools ("Grab") and triggers
// ("Win"), as the scene declares them. A trigger stays set until the controller's state machine
// consumes it (or ResetTrigger). A name the controller lacks, or one of another kind, changes
// nothing and reads as zero/false; it logs one warning per name and controller, so a per-frame
// write does not flood the log.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float floatValue = 0;
    bool boolValue = false;  // a bool's value, or whether a trigger is set
};

class Animator : public Component {
  public:
    // scene data
    std::vector<AnimatorParameter> parameters;

    // Declares a parameter (scene building); an existing name is left as it is.
    void AddParameter(std::string name, AnimatorParameterType type);

    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool IsTriggerSet(std::string_view name) const;
    // Reads and clears a trigger: what a state transition does when it fires.
    [[nodiscard]] bool ConsumeTrigger(std::string_view name);

    [[nodiscard]] bool HasParameter(std::string_view name) const;
    // Counts every accepted change, for a platform that redraws only on change.
    [[nodiscard]] std::uint64_t ChangeCount() const { return changes_; }

  private:
    [[nodiscard]] const AnimatorParameter* Find(std::string_view name,
                                                AnimatorParameterType type) const;
    [[nodiscard]] AnimatorParameter* Find(std::string_view name, AnimatorParameterType type);

    mutable std::set<std::string, std::less<>> warned_;
    std::uint64_t changes_ = 0;
};

}  // namespace engine
