#pragma once
// Scenes: a named set of root objects, and the registry of scene builders by name. Scene content
// (what an editor's scene file would hold) lives apart from the components, as builder functions.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    [[nodiscard]] const std::string& Name() const { return name_; }
    [[nodiscard]] const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }

private:
    friend class Engine;
    friend class GameObject;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

// Creates a scene's objects through the engine (CreateObject, AddComponent, field writes).
using SceneBuilder = std::function<void(Engine&)>;

class SceneRegistry {
public:
    void Add(std::string name, SceneBuilder builder) { builders_[std::move(name)] = std::move(builder); }
    [[nodiscard]] const SceneBuilder* Find(const std::string& name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    [[nodiscard]] bool Has(const std::string& name) const { return Find(name) != nullptr; }

private:
    std::map<std::string, SceneBuilder> builders_;
};

// A scene load in the background. Progress climbs to 0.9 and stays there while activation is held
// back; once allowed, the switch happens at the end of that frame and progress reaches 1.
struct SceneLoad {
    std::string sceneName;
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
    [[nodiscard]] bool IsDone() const { return isDone; }
};

// A template: builds a copy of its objects under `parent`, returning the copy's root.
struct Template {
    std::function<GameObject&(Engine&, GameObject* parent)> build;
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
