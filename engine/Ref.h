#pragma once
// A checked reference to an object or component set in the scene or found at run time. Reading a
// missing or destroyed target raises NullReferenceError instead of touching freed memory.
#include <memory>
#include <string>

#include "engine/Errors.h"
#include "engine/TypeName.h"

namespace engine {

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                      // NOLINT: a scene field left empty
    Ref(T& target) : ptr_(WeakOf(target)), target_(&target) {}  // NOLINT: set from a scene builder
    Ref(T* target) {                                            // NOLINT
        if (target) {
            ptr_ = WeakOf(*target);
            target_ = target;
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {  // NOLINT
        if (U* u = other.Get()) {
            ptr_ = WeakOf(static_cast<T&>(*u));
            target_ = u;
        }
    }

    // Null when never set, gone, or destroyed; a Destroy takes effect at the end of its frame.
    // Whether the target still lives is read from its count without taking a share of it: the
    // engine's objects live and die on its own thread, and a share taken and dropped at once
    // (two locked instructions) cost the frame more than anything the game does with the target.
    [[nodiscard]] T* Get() const {
        if (!target_ || ptr_.expired()) return nullptr;
        return target_->IsDestroyed() ? nullptr : target_;
    }
    [[nodiscard]] bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    T& operator*() const { return Checked(); }
    T* operator->() const { return &Checked(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

  private:
    static std::weak_ptr<T> WeakOf(T& target) {
        auto shared = target.SharedFromThis();
        return std::shared_ptr<T>(shared, &target);
    }
    T& Checked() const {
        T* p = Get();
        if (!p)
            throw NullReferenceError("The object of type " + TypeName<T>() +
                                     " has been destroyed or was never assigned.");
        return *p;
    }
    std::weak_ptr<T> ptr_;
    T* target_ = nullptr;  // valid while ptr_ has not expired
};

}  // namespace engine
