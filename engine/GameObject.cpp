/*
 * Keeps the object tree, effective activity and the calls that follow from it in step. A change of
 * flag or parent on a live object ends in RefreshActivity, which settles the object's own state,
 * runs its enable or disable calls and then descends into its children. Before an object is live,
 * such changes are only recorded, and components are attached without creation or enable calls.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(engine) {}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (live_) RefreshActivity();
}

void GameObject::RefreshActivity() {
    const bool want = activeSelf_ && (!parent_ || parent_->activeInHierarchy_) && !destroyed_;
    // An unchanged result ends the walk, since this value is all that descendants take from above.
    // With an inactive parent, SetActive(true) on a child stops here without any calls.
    if (want == activeInHierarchy_) return;
    SetActiveInHierarchy(want);
    if (want)
        CallEnabled();
    else
        CallDisabled();
    // Children by index: a handler may add or remove children.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        // The extra reference keeps the child alive if a handler drops it from the list.
        auto keep = children_[i];
        if (keep->live_) keep->RefreshActivity();
    }
}

void GameObject::SetActiveInHierarchy(bool active) {
    activeInHierarchy_ = active;
    for (const auto& c : components_) c->objectActive_ = active;
}

void GameObject::CallEnabled() {
    // The flag is tested again on each pass, so a handler that deactivates the object ends the
    // remaining enable calls.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        if (c.created_ && c.enabled_) engine_.EnableComponent(c);
    }
}

void GameObject::CallDisabled() {
    for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i) {
        Component& c = *components_[i];
        engine_.DisableComponent(c);
        engine_.GetScheduler().StopAll(c);
    }
}

void GameObject::AttachComponent(std::shared_ptr<Component> c) {
    c->object_ = this;
    c->objectActive_ = activeInHierarchy_;
    components_.push_back(c);
    engine_.RegisterComponent(*c);
    if (!live_) return;
    engine_.CreateComponent(*c);
    // Tested after the creation call, which may itself have deactivated the object.
    if (activeInHierarchy_ && c->enabled_) engine_.EnableComponent(*c);
}

GameObject* GameObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_)
        if (child->name == childName) return child.get();
    return nullptr;
}

Scene* GameObject::OwningScene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

int GameObject::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : OwningScene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : OwningScene()->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it != list.end()) std::rotate(it, it + 1, list.end());
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    if (parent == parent_) return;
    // The walk starts at the new parent itself, so the object is also refused as its own parent. A
    // cycle would make OwningScene loop forever.
    for (const GameObject* p = parent; p; p = p->parent_)
        if (p == this) {
            Log::Error("Cannot make an object a child of its own descendant: " + name);
            return;
        }
    const Vec3 worldPos = transform_.Position();
    const Quat worldRot = transform_.Rotation();
    const Vec3 worldScale = transform_.LossyScale();

    // Found while the old parent link stands, because a child's own scene_ is null.
    Scene* scene = OwningScene();
    auto& from = parent_ ? parent_->children_ : scene->roots_;
    auto it =
        std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holds the object through the erase, which may drop its last owning reference.
    std::shared_ptr<GameObject> self = *it;
    from.erase(it);

    parent_ = parent;
    transform_.Invalidate();
    if (parent) {
        scene_ = nullptr;
        parent->children_.push_back(self);
    } else {
        scene_ = scene;
        scene->roots_.push_back(self);
    }
    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        // Local scale is world scale over parent scale: 6 under a parent of 2 becomes 3. A zero
        // parent axis keeps the world value instead of dividing by zero.
        const Vec3 parentScale = parent ? parent->transform_.LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.SetLocalScale({div(worldScale.x, parentScale.x),
                                  div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    if (live_) RefreshActivity();
}

}  // namespace engine
