// Callback lists: registration order, equality of callbacks, removal of the last equal one, changes
// during a raise, and errors reaching the raiser.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Each test registers callbacks on one int event, raises it, and compares the lines that the
// callbacks pushed into a shared vector, so the order of the lines is the order of the calls. A
// listener holds a pointer to that vector and a name, which lets each line show who was called.
// Callbacks come either from binding a member function to an object or from a lambda given with an
// object, and the tests depend on both kinds being comparable.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int v) { calls->push_back(name + ":" + std::to_string(v)); }
    void Other(int) { calls->push_back(name + ":other"); }
};

class EventTest : public ::testing::Test {
  protected:
    std::vector<std::string> calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<int> event;
};

TEST_F(EventTest, RaisesInRegistrationOrderWithTheArguments) {
    event.Register(Bind<&Listener::OnValue>(&b));
    event.Register(Bind<&Listener::OnValue>(&a));
    event.Register(Bind<&Listener::OnValue>(&b));
    event.Raise(7);
    EXPECT_THAT(calls, ElementsAre("b:7", "a:7", "b:7"));
}

TEST_F(EventTest, DeregisterRemovesTheLastEqualCallbackOnly) {
    event.Register(Bind<&Listener::OnValue>(&a));
    event.Register(Bind<&Listener::OnValue>(&b));
    event.Register(Bind<&Listener::OnValue>(&a));
    event.Register(Bind<&Listener::Other>(&a));
    event.Deregister(Bind<&Listener::OnValue>(&a));  // a fresh binding equals the registered one
    event.Raise(1);
    // Of the two equal entries the third one went, so a keeps its place before b; removing the
    // first would have given b:1, a:1, a:other.
    EXPECT_THAT(calls, ElementsAre("a:1", "b:1", "a:other"));

    calls.clear();
    Listener stranger{&calls, "stranger"};
    event.Deregister(Bind<&Listener::OnValue>(&stranger));  // absent: nothing changes
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a:2", "b:2", "a:other"));
}

TEST_F(EventTest, CallbackEquality) {
    // Same name and same vector as a, so only the object's address can tell the two bindings
    // apart.
    Listener a2{&calls, "a"};
    EXPECT_EQ(Bind<&Listener::OnValue>(&a), Bind<&Listener::OnValue>(&a));
    EXPECT_FALSE(Bind<&Listener::OnValue>(&a) == Bind<&Listener::OnValue>(&a2));
    EXPECT_FALSE(Bind<&Listener::OnValue>(&a) == Bind<&Listener::Other>(&a));

    auto lambda = Callback<int>::Lambda([](int) {}, &a);
    auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    // Two lambdas written alike differ even with the same object; only a copy equals its source,
    // so deregistering a lambda needs the registered callback or a copy of it.
    EXPECT_FALSE(lambda == Callback<int>::Lambda([](int) {}, &a));
}

TEST_F(EventTest, ChangesMadeDuringARaiseApplyFromTheNextRaise) {
    event.Register(Callback<int>::Lambda([&](int) {
        calls.push_back("adder");
        event.Register(Bind<&Listener::OnValue>(&b));
        event.Deregister(Bind<&Listener::OnValue>(&a));
    }));
    event.Register(Bind<&Listener::OnValue>(&a));
    event.Raise(1);
    EXPECT_THAT(calls, ElementsAre("adder", "a:1"));
    calls.clear();
    // This raise starts with adder and b. The adder registers b once more, which again has to
    // wait, so b:2 appears once.
    event.Raise(2);
    EXPECT_THAT(calls, ElementsAre("adder", "b:2"));
}

TEST_F(EventTest, AnErrorStopsTheRaiseAndReachesTheRaiser) {
    event.Register(Bind<&Listener::OnValue>(&a));
    event.Register(Callback<int>::Lambda([](int) { throw std::runtime_error("listener failed"); }));
    event.Register(Bind<&Listener::OnValue>(&b));
    try {
        event.Raise(3);
        FAIL() << "the error did not reach the raiser";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "listener failed");
    }
    // The line from a stays, since it ran before the throw; b is registered after the throwing
    // callback and is never reached.
    EXPECT_THAT(calls, ElementsAre("a:3"));
}

TEST_F(EventTest, BoundNamesAreTheOperationNames) {
    const auto cb = ENGINE_BIND(&a, Listener::OnValue);
    EXPECT_EQ(cb.Name(), "OnValue");
    EXPECT_EQ(cb, Bind<&Listener::OnValue>(&a));
}

}  // namespace
}  // namespace engine
