/*
 * Stores an animation controller's parameters in a flat list and reaches them through one lookup
 * by name and kind. Setters write only when that lookup finds a match, and getters fall back to
 * zero or false when it does not. A trigger lives in the same bool field as a bool parameter:
 * SetTrigger raises it, and ConsumeTrigger or ResetTrigger lowers it.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {
namespace {

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "unknown";
}

}  // namespace

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    // The first declaration wins even if the kinds differ, so the later kind is dropped.
    if (HasParameter(name)) return;
    parameters.push_back({std::move(name), type, 0, false});
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const AnimatorParameter& p) { return p.name == name; });
}

const AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name && p.type == type) return &p;
    // The set is mutable so that const reads can record a miss too. It holds names alone: after a
    // miss on "Speed" as a bool, a miss on "Speed" as a trigger stays silent.
    if (warned_.find(name) == warned_.end()) {
        warned_.emplace(name);
        Log::Warning("Animator on '" + Object().name + "' has no " + KindName(type) +
                     " parameter named '" + std::string(name) + "'.");
    }
    return nullptr;
}

AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    // Casting const away is sound because this overload runs on a non-const Animator. The pointer
    // leads into the vector, so adding a parameter may invalidate it.
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(name, type));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Find(name, AnimatorParameterType::Float)) {
        p->floatValue = value;
        ++changes_;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Find(name, AnimatorParameterType::Bool)) {
        p->boolValue = value;
        ++changes_;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger)) {
        p->boolValue = true;
        ++changes_;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}

bool Animator::ConsumeTrigger(std::string_view name) {
    auto* p = Find(name, AnimatorParameterType::Trigger);
    if (!p || !p->boolValue) return false;
    // Cleared before reporting, so two SetTrigger calls in a row still yield a single true.
    p->boolValue = false;
    return true;
}

}  // namespace engine
