#pragma once
// The base of every component: the lifecycle entry points the engine calls, the routines and
// delayed calls it owns, and the lookups relative to its object.
//
// Lifecycle, per component: OnCreated once (when its scene or copy is created, or when added at run
// time); OnEnabled each time its object becomes effectively active (inside the flag write);
// OnFirstFrame once, before its first OnFrame; OnFrame every frame; OnAfterFrame after all OnFrame
// calls of the frame; OnDisabled when its object becomes inactive or its scene is unloaded;
// OnDestroyed last.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Collider;
class Collider2D;
struct Collision2D;

// Names one started routine; stopping an ended one is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    [[nodiscard]] explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// The per-frame entry points, as bits: a component is visited at a step of the frame only when its
// class overrides that step's entry point.
enum FrameCall : std::uint8_t {
    kFirstFrameCall = 1,
    kFrameCall = 2,
    kAfterFrameCall = 4,
    kEveryFrameCall = kFirstFrameCall | kFrameCall | kAfterFrameCall,
};

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // lifecycle entry points
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnTriggerEntered2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEntered2D(const Collision2D& /*collision*/) {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}

    // object and state
    [[nodiscard]] GameObject& Object() const { return *object_; }
    // False only between construction and joining an object.
    [[nodiscard]] bool IsAttached() const { return object_ != nullptr; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] Engine& GetEngine() const;
    [[nodiscard]] bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Reads only this component's own flags: the frame loop asks it of every component, and a
    // visit to the object for each would cost a cache miss apiece.
    [[nodiscard]] bool IsActiveAndEnabled() const {
        return enabled_ && !destroyed_ && objectActive_;
    }
    [[nodiscard]] bool IsDestroyed() const { return destroyed_; }
    [[nodiscard]] std::shared_ptr<Component> SharedFromThis() { return shared_from_this(); }

    // step routines: they end when this object becomes inactive or is destroyed
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    // A one-shot call `seconds` of game time later. It runs even if the object is inactive then,
    // survives StopAllRoutines, and is dropped if this component is destroyed first.
    void Invoke(double seconds, std::function<void()> call);

    // lookups (defined in GameObject.h)
    template <class T>
    [[nodiscard]] T* GetComponent() const;
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;

  private:
    friend class GameObject;
    friend class Engine;
    friend class DispatchList;
    friend class FocusSleepers;

    GameObject* object_ = nullptr;
    std::uint64_t serial_ = 0;  // creation order
    bool enabled_ = true;
    bool created_ = false;
    bool enabledCalled_ = false;  // between an OnEnabled and its OnDisabled
    bool firstFrameDone_ = false;
    std::int64_t createdFrame_ = 0;  // its first frame comes on a later one
    bool destroyed_ = false;
    bool objectActive_ = false;  // its object's active-in-hierarchy, kept in step by the object
    std::uint8_t frameCalls_ = kEveryFrameCall;  // the FrameCall entry points its class overrides
    std::uint8_t listedIn_ = 0;                  // the dispatch lists that hold it
    bool sleepsOutOfFocus_ = false;              // its class may sleep out of focus
    bool asleepOutOfFocus_ = false;
};

namespace detail {
// Whether T leaves a per-frame entry point to the empty base. An entry point that T overrides out
// of reach (private) reads as overridden, so it is still called.
template <class T>
constexpr bool InheritsFirstFrame() {
    if constexpr (requires { &T::OnFirstFrame; })
        return std::is_same_v<decltype(&T::OnFirstFrame), void (Component::*)()>;
    else
        return false;
}
template <class T>
constexpr bool InheritsFrame() {
    if constexpr (requires { &T::OnFrame; })
        return std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>;
    else
        return false;
}
template <class T>
constexpr bool InheritsAfterFrame() {
    if constexpr (requires { &T::OnAfterFrame; })
        return std::is_same_v<decltype(&T::OnAfterFrame), void (Component::*)()>;
    else
        return false;
}
}  // namespace detail

// Whether class T says its every-frame call may sleep while its object is out of focus
// (FocusSleepers.h); only a class with an every-frame call has one to sleep through.
template <class T>
constexpr bool SleepsOutOfFocus() {
    if constexpr (requires { T::kSleepsOutOfFocus; })
        return T::kSleepsOutOfFocus && !detail::InheritsFrame<T>();
    else
        return false;
}

// The per-frame entry points class T overrides, found from its type when it is added.
template <class T>
constexpr std::uint8_t FrameCallsOf() {
    return static_cast<std::uint8_t>((detail::InheritsFirstFrame<T>() ? 0 : kFirstFrameCall) |
                                     (detail::InheritsFrame<T>() ? 0 : kFrameCall) |
                                     (detail::InheritsAfterFrame<T>() ? 0 : kAfterFrameCall));
}

}  // namespace engine
