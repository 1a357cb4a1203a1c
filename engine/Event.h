#pragma once
// The one callback-list type behind every event of the game: the run-end events, the controller's
// pressed-state lists, the player-data change events and the buttons' click lists.
//
// A callback is a target object plus an operation. Two callbacks are equal when both match, which
// is what lets a component unregister "the same" callback it registered when it was enabled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Callback {
  public:
    Callback() = default;

    // A free or static function.
    Callback(void (*fn)(Args...), std::string_view name = {})  // NOLINT: implicit on purpose
        : op_(reinterpret_cast<const void*>(fn)),
          name_(name),
          call_([fn](Args... a) { fn(a...); }) {}

    // A member operation on a target: Callback::Of<&Hud::OnLose>(this, "OnLose").
    template <auto Member, class T>
    static Callback Of(T* target, std::string_view name = {}) {
        Callback c;
        c.target_ = target;
        c.op_ = &Tag<Member>::id;
        c.name_ = name;
        c.call_ = [target](Args... a) { (target->*Member)(a...); };
        return c;
    }

    // An ad-hoc function (a lambda capturing arguments). It equals only its own copies.
    static Callback Lambda(std::function<void(Args...)> fn, const void* target = nullptr,
                           std::string_view name = {}) {
        Callback c;
        c.target_ = target;
        static std::uint64_t counter = 0;
        c.op_ = &counter;
        c.lambdaSerial_ = ++counter;
        c.name_ = name;
        c.call_ = std::move(fn);
        return c;
    }

    void operator()(Args... a) const {
        if (call_) call_(a...);
    }
    [[nodiscard]] explicit operator bool() const { return static_cast<bool>(call_); }
    [[nodiscard]] const void* Target() const { return target_; }
    // The operation's name, so the driver can find the button that calls it.
    [[nodiscard]] std::string_view Name() const { return name_; }

    friend bool operator==(const Callback& a, const Callback& b) {
        return a.target_ == b.target_ && a.op_ == b.op_ && a.lambdaSerial_ == b.lambdaSerial_;
    }

  private:
    template <auto Member>
    struct Tag {
        static constexpr char id = 0;
    };

    const void* target_ = nullptr;
    const void* op_ = nullptr;
    std::uint64_t lambdaSerial_ = 0;
    std::string name_;
    std::function<void(Args...)> call_;
};

// The list is never changed in place: a registration or a removal replaces it, so that a raise
// walks the list it began with without copying it, and raising an event every frame allocates
// nothing (registering, done as components are enabled, does).
template <class... Args>
class Event {
  public:
    using CallbackType = Callback<Args...>;
    using List = std::vector<CallbackType>;

    void Register(CallbackType cb) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        next->push_back(std::move(cb));
        list_ = std::move(next);
    }

    // Removes the last registered occurrence of an equal callback; nothing when absent.
    void Deregister(const CallbackType& cb) {
        if (!list_) return;
        for (auto it = list_->rbegin(); it != list_->rend(); ++it) {
            if (*it == cb) {
                auto next = std::make_shared<List>(*list_);
                next->erase(next->begin() + (std::next(it).base() - list_->begin()));
                list_ = std::move(next);
                return;
            }
        }
    }

    // Calls every callback in registration order. A callback that throws stops the raise and the
    // error reaches the caller. Changes to the list made by a callback apply to the next raise.
    void Raise(Args... args) const {
        if (!list_) return;
        const std::shared_ptr<const List> walked = list_;  // whole, whatever a callback changes
        for (const CallbackType& cb : *walked) cb(args...);
    }

    [[nodiscard]] std::size_t Count() const { return list_ ? list_->size() : 0; }
    [[nodiscard]] bool Empty() const { return Count() == 0; }
    [[nodiscard]] const List& Listeners() const {
        static const List kNone;
        return list_ ? *list_ : kNone;
    }
    void Clear() { list_.reset(); }

  private:
    std::shared_ptr<const List> list_;  // null: none
};

namespace detail {
template <class M>
struct MemberCallback;
template <class T, class... Args>
struct MemberCallback<void (T::*)(Args...)> {
    using Type = Callback<Args...>;
};
// "Class::Op" -> "Op"
[[nodiscard]] constexpr std::string_view OperationName(std::string_view qualified) {
    const auto pos = qualified.rfind("::");
    return pos == std::string_view::npos ? qualified : qualified.substr(pos + 2);
}
}  // namespace detail

// Bind<&Hud::OnLose>(this) -> a callback equal to every other binding of the same operation on the
// same target.
template <auto Member, class T>
[[nodiscard]] auto Bind(T* target, std::string_view name = {}) {
    using CB = typename detail::MemberCallback<decltype(Member)>::Type;
    return CB::template Of<Member>(target, name);
}

}  // namespace engine

// Binds a member operation and remembers its name: ENGINE_BIND(this, HomeScreen::PlayButton).
#define ENGINE_BIND(target, member) \
    ::engine::Bind<&member>(target, ::engine::detail::OperationName(#member))
