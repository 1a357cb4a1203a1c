#pragma once
// Step routines: C++20 coroutines that wait a frame, a number of game-time seconds, or until
// something completes, between their steps. A routine runs its first segment inside the call that
// creates it, up to its first wait; the scheduler resumes it from then on. Destroying a Routine
// that has not finished ends it, running its locals' destructors.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/RoutineFrames.h"

namespace engine {

class Routine;

struct RoutineWait {
    enum class Kind : std::uint8_t { None, Frame, Time, Until, Child };
    Kind kind = Kind::None;
    double due = 0;               // Time: game time at or after which it resumes
    std::function<bool()> until;  // Until: resumes on the first frame this is true
    // Until, for WaitFor: the awaited thing, held, and how to ask it whether it is done; in place
    // of `until`, so that waiting for a download or a reading allocates nothing.
    std::shared_ptr<const void> pending;
    bool (*pendingDone)(const void* pending) = nullptr;
    Routine* child = nullptr;  // Child: the awaited routine, kept in the awaiting frame

    [[nodiscard]] bool UntilHolds() const {
        if (pendingDone) return pendingDone(pending.get());
        return !until || until();
    }
};

class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // frames come from a shelf of freed ones (RoutineFrames.h)
        static void* operator new(std::size_t size) { return AllocateRoutineFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            FreeRoutineFrame(frame, size);
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
    [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }
    [[nodiscard]] promise_type& Promise() const { return handle_.promise(); }
    [[nodiscard]] const RoutineWait& Wait() const { return handle_.promise().wait; }
    // Resumes once; the caller checks Done() and the promise's error afterwards.
    void Resume() {
        handle_.promise().wait = {};
        handle_.resume();
    }
    // Takes the error the last segment raised, if any.
    [[nodiscard]] std::exception_ptr TakeError() const {
        return handle_ ? std::exchange(handle_.promise().error, nullptr) : nullptr;
    }

    // Awaiting a routine from another one waits until the awaited one has finished; the awaited
    // one is run by the scheduler on the awaiting routine's component.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaitables. They only record what the routine waits for; the scheduler resumes it.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = RoutineWait::Kind::Frame;
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame whose game time is at or after now + seconds (never the same frame).
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes on the first frame, after this one, on which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait.kind = RoutineWait::Kind::Until;
        h.promise().wait.until = std::move(condition);
    }
    void await_resume() const noexcept {}
};

// Resumes on the first frame, after this one, on which `pending->IsDone()` holds.
struct WaitDone {
    std::shared_ptr<const void> pending;
    bool (*done)(const void* pending);
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) {
        h.promise().wait.kind = RoutineWait::Kind::Until;
        h.promise().wait.pending = std::move(pending);
        h.promise().wait.pendingDone = done;
    }
    void await_resume() const noexcept {}
};

// Waits until something with IsDone() (a web request, a store answer) has completed.
template <class T>
[[nodiscard]] WaitDone WaitFor(std::shared_ptr<T> pending) {
    return WaitDone{std::move(pending),
                    [](const void* p) { return static_cast<const T*>(p)->IsDone(); }};
}

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept {
        return !child.Valid() || (child.Done() && !child.Promise().error);
    }
    void await_suspend(Routine::Handle h) noexcept {
        h.promise().wait.kind = RoutineWait::Kind::Child;
        h.promise().wait.child = &child;
    }
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
    return ChildAwaiter{std::move(*this)};
}

}  // namespace engine
