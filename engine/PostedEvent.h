#pragma once
// What Engine::Post queues: a callable run once on the main thread. A small closure (a reference
// and a weak pointer, say, as the services that post every frame capture) is kept inside the event
// itself, so that a poster that asks again each frame allocates nothing; a larger one, or one
// whose move may throw, is kept on the heap.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class PostedEvent {
  public:
    PostedEvent() = default;

    template <class F, class Fn = std::decay_t<F>,
              class = std::enable_if_t<!std::is_same_v<Fn, PostedEvent> &&
                                       std::is_invocable_r_v<void, Fn&>>>
    PostedEvent(F&& fn) {  // NOLINT: implicit on purpose, Post([...] { ... }) reads best
        if constexpr (kFitsInside<Fn>) {
            ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(fn));
            ops_ = &kInsideOps<Fn>;
        } else {
            using Boxed = std::unique_ptr<Fn>;
            ::new (static_cast<void*>(storage_)) Boxed(std::make_unique<Fn>(std::forward<F>(fn)));
            ops_ = &kBoxedOps<Fn>;
        }
    }

    PostedEvent(PostedEvent&& other) noexcept { TakeFrom(other); }
    PostedEvent& operator=(PostedEvent&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    PostedEvent(const PostedEvent&) = delete;
    PostedEvent& operator=(const PostedEvent&) = delete;
    ~PostedEvent() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()() { ops_->call(storage_); }

  private:
    static constexpr std::size_t kInsideBytes = 48;

    template <class Fn>
    static constexpr bool kFitsInside =
        sizeof(Fn) <= kInsideBytes &&
        alignof(Fn) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<Fn>;

    struct Ops {
        void (*call)(void* self);
        void (*move)(void* from, void* to) noexcept;  // to raw storage; `from` is destroyed
        void (*destroy)(void* self) noexcept;
    };

    template <class Fn>
    static constexpr Ops kInsideOps{[](void* self) { (*static_cast<Fn*>(self))(); },
                                    [](void* from, void* to) noexcept {
                                        ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
                                        static_cast<Fn*>(from)->~Fn();
                                    },
                                    [](void* self) noexcept { static_cast<Fn*>(self)->~Fn(); }};

    template <class Fn>
    static constexpr Ops kBoxedOps{
        [](void* self) { (**static_cast<std::unique_ptr<Fn>*>(self))(); },
        [](void* from, void* to) noexcept {
            auto& boxed = *static_cast<std::unique_ptr<Fn>*>(from);
            ::new (to) std::unique_ptr<Fn>(std::move(boxed));
            boxed.~unique_ptr<Fn>();
        },
        [](void* self) noexcept { static_cast<std::unique_ptr<Fn>*>(self)->~unique_ptr<Fn>(); }};

    void TakeFrom(PostedEvent& other) noexcept {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }
    void Reset() noexcept {
        if (ops_) std::exchange(ops_, nullptr)->destroy(storage_);
    }

    alignas(std::max_align_t) unsigned char storage_[kInsideBytes];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
