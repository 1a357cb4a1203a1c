#pragma once
// An object of a scene: a name, a tag, its own active flag, a transform, children and components.
// Objects are owned by their parent (or their scene when they are roots) and handed out by
// reference; keep a Ref<GameObject> to hold one across frames.
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Errors.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject : public std::enable_shared_from_this<GameObject> {
  public:
    GameObject(Engine& engine, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;

    // activity
    [[nodiscard]] bool ActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Enable and disable calls of the objects that change run inside this call.
    void SetActive(bool active);

    // placement and hierarchy
    [[nodiscard]] Transform& GetTransform() { return transform_; }
    [[nodiscard]] const Transform& GetTransform() const { return transform_; }
    [[nodiscard]] GameObject* Parent() const { return parent_; }
    // Moves under `parent` (null: a root of this object's scene), keeping world values when asked.
    void SetParent(GameObject* parent, bool keepWorld = true);
    [[nodiscard]] std::size_t ChildCount() const { return children_.size(); }
    [[nodiscard]] GameObject& Child(std::size_t index) const {
        return *At(children_, static_cast<long long>(index));
    }
    [[nodiscard]] GameObject* FindChild(std::string_view childName) const;
    [[nodiscard]] int SiblingIndex() const;
    void SetAsLastSibling();
    [[nodiscard]] Scene* OwningScene() const;

    // components
    template <class T, class... A>
    T& AddComponent(A&&... args);
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    // Own object first, then descendants depth first; inactive ones only when asked.
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const {
        return components_;
    }

    [[nodiscard]] Engine& GetEngine() const { return engine_; }
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
    [[nodiscard]] bool IsLive() const { return live_; }
    [[nodiscard]] std::shared_ptr<GameObject> SharedFromThis() { return shared_from_this(); }

    // Visits this object and its descendants depth first; return false from fn to skip a subtree.
    template <class Fn>
    void VisitDepthFirst(Fn&& fn);

  private:
    friend class Engine;
    friend class Scene;

    void AttachComponent(std::shared_ptr<Component> c);
    void RefreshActivity();
    // The one writer of activeInHierarchy_: it keeps the components' copies in step.
    void SetActiveInHierarchy(bool active);
    void CallEnabled();
    void CallDisabled();

    Engine& engine_;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only; children ask their root
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // false while its scene or template copy is being built
    bool destroyed_ = false;
};

// ---- templates ----

template <class T, class... A>
T& GameObject::AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *c;
    static_cast<Component&>(ref).frameCalls_ = FrameCallsOf<T>();
    static_cast<Component&>(ref).sleepsOutOfFocus_ = SleepsOutOfFocus<T>();
    AttachComponent(std::move(c));
    return ref;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from T: comparing the exact type says the same as a cast, for
            // far less than a walk of the class tree (the lookups a bot makes every frame).
            const Component& component = *c;
            if (typeid(component) == typeid(T) && !component.IsDestroyed())
                return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) {
            return t;
        }
    }
    return nullptr;
}

template <class Fn>
void GameObject::VisitDepthFirst(Fn&& fn) {
    if (!fn(*this)) return;
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->VisitDepthFirst(fn);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    const_cast<GameObject*>(this)->VisitDepthFirst([&](GameObject& o) {
        if (!includeInactive && !o.ActiveInHierarchy()) return false;
        for (const auto& c : o.Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
