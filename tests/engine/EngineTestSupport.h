#pragma once
// Helpers for the engine tests: a component that writes every lifecycle call it gets into a shared
// journal (and can run test code inside any of them), a capture of the log, and a fixture holding a
// fresh engine that ticks at 60 Hz.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Ref.h"

namespace engine::test {

// Calls in the order they happened, as "name.Entry".
using Journal = std::vector<std::string>;

class Probe : public Component {
  public:
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Test code run inside an entry point, keyed by the entry's journal name ("Frame", ...).
    std::map<std::string, std::function<void(Probe&)>> hooks;
    // A scene reference, for the tests that check what a creation call can already see.
    Ref<GameObject> peer;

    void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }

    void OnCreated() override { Call("Created"); }
    void OnEnabled() override { Call("Enabled"); }
    void OnFirstFrame() override { Call("FirstFrame"); }
    void OnFrame() override { Call("Frame"); }
    void OnAfterFrame() override { Call("AfterFrame"); }
    void OnDisabled() override { Call("Disabled"); }
    void OnDestroyed() override { Call("Destroyed"); }

  private:
    void Call(const std::string& entry) {
        Note(entry);
        auto it = hooks.find(entry);
        if (it == hooks.end()) return;
        auto hook = it->second;  // the hook may replace itself
        hook(*this);
    }

    Journal& journal_;
    std::string name_;
};

// Every message written while it lives, from any thread.
class LogCapture {
  public:
    LogCapture()
        : id_(Log::Subscribe([this](const LogMessage& m) {
              std::lock_guard lock(mutex_);
              messages_.push_back(m);
          })) {}
    ~LogCapture() { Log::Unsubscribe(id_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] std::vector<std::string> Texts(LogType type) const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> out;
        for (const LogMessage& m : messages_)
            if (m.type == type) out.push_back(m.text);
        return out;
    }
    [[nodiscard]] std::vector<std::string> Errors() const { return Texts(LogType::Error); }
    [[nodiscard]] std::vector<std::string> Warnings() const { return Texts(LogType::Warning); }

  private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<LogMessage> messages_;
};

class EngineFixture : public ::testing::Test {
  protected:
    static constexpr double kStep = 1.0 / 60.0;

    EngineFixture() { Random::ClearScript(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Tick(kStep);
    }
    GameObject& Object(std::string name, GameObject* parent = nullptr) {
        return engine.CreateObject(std::move(name), parent);
    }
    Probe& AddProbe(GameObject& object, std::string name) {
        return object.AddComponent<Probe>(journal, std::move(name));
    }
    // The journal so far, emptied.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the engine: the engine's teardown still writes to both.
    Journal journal;
    LogCapture log;
    Engine engine;
};

}  // namespace engine::test
