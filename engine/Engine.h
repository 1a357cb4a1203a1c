#pragma once
// The engine: the loaded scenes and their objects, the frame loop and its fixed order, time,
// routines, tweens, input and the platform's preference store.
//
// Frame order:
//   (a) platform events: main-thread log hand-over, then posted events (input, finished requests,
//       ad-network and store events) in the order they were posted;
//   (b) physics contacts;
//   (c) first-frame calls of enabled components that have not had one, in creation order;
//   (d) every-frame calls, in creation order;
//   (e) step routines, then due delayed calls;
//   (f) tweens;
//   (g) after-updates calls, in creation order;
//   (h) destroyed objects are removed; a requested scene switch happens.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/DispatchList.h"
#include "engine/FocusSleepers.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PostedEvent.h"
#include "engine/PreferenceStore.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/services/Device.h"
#include "engine/ui/Wording.h"

namespace engine {

class TweenManager;

class Engine {
  public:
    explicit Engine(std::unique_ptr<PreferenceStore> prefs = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this thread's game; components reach it through their object.
    [[nodiscard]] static Engine& Current();
    [[nodiscard]] static bool HasCurrent();

    // services
    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] Scheduler& GetScheduler() { return scheduler_; }
    [[nodiscard]] TweenManager& Tweens() { return *tweens_; }
    [[nodiscard]] PreferenceStore& Prefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<PreferenceStore> prefs);
    // Hands the store over (to wrap it, for example); a memory store takes its place.
    [[nodiscard]] std::unique_ptr<PreferenceStore> ReleasePrefs();
    Input input;
    Screen screen;
    Device device;
    ui::Wording wording;  // what labels show on screen for the game's texts

    // objects
    // A new object; a root of the scene being built (or the active scene) unless a parent is given.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A copy of a template at a world position: its creation and enable calls run inside this call.
    GameObject& Instantiate(const Template& tmpl, Vec3 worldPosition, GameObject* parent = nullptr);
    // Removed at the end of the frame, after its disable and destroy calls.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    // Only roots can survive; a child is refused with a warning.
    void DontDestroyOnLoad(GameObject& object);

    // scenes
    [[nodiscard]] SceneRegistry& Scenes() { return registry_; }
    // Replaces the active scene at the end of this frame. An unknown name logs an error and changes
    // nothing.
    void LoadScene(const std::string& name);
    // Loads in the background; see SceneLoad.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    // Performs a load at once, outside any frame (app start, tests).
    void LoadSceneNow(const std::string& name);
    [[nodiscard]] const std::string& ActiveSceneName() const;
    [[nodiscard]] Scene& ActiveScene() { return *active_; }
    [[nodiscard]] Scene& SurvivorScene() { return survivors_; }
    // How many scenes have been built so far: what a caller that remembers something about the
    // loaded scene compares to know it is still that scene.
    [[nodiscard]] std::uint64_t SceneLoads() const { return sceneLoads_; }

    // lookups, first in scene order (active scene, then survivors; roots in order, depth first)
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // Visits every object in scene order; return false to skip a subtree.
    void ForEachObject(const std::function<bool(GameObject&)>& fn);

    // The stretch of the world near the player, from the next every-frame calls on; components
    // that may sleep out of focus sleep outside it (FocusSleepers.h). None: nobody sleeps.
    void SetFocus(FocusWindow window) { focus_ = window; }
    void ClearFocus() { focus_.reset(); }
    [[nodiscard]] const std::optional<FocusWindow>& Focus() const { return focus_; }
    // Gives every component asleep out of focus the call it skipped this frame, leaving it asleep.
    // A sleeper's pose follows from the clock alone, so this puts it where it would be had it never
    // slept: a reading of the whole world (a level dump) then does not depend on the focus.
    void CatchUpSleepers();

    // frame
    void Tick(double step);
    // From any thread: runs on the main thread at step (a) of the next frame.
    void Post(PostedEvent event);
    // Step (b): set by the physics module.
    std::function<void()> physicsStep;
    // End of step (a): set by a platform service that delivers on the frame loop by polling (due
    // notifications, for one).
    std::function<void()> platformStep;
    // Called as a scene switch begins, before the replaced scene is unloaded, with the new scene's
    // name: the store and the generator still hold what the old scene left (a session recording
    // keeps them as a point to restart from).
    std::function<void(const std::string& name)> beforeSceneSwitch;

    // Calls a lifecycle entry point, logging an error that escapes it: the entry point ends there
    // and the game goes on.
    template <class F>
    static void CallSafely(F&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            LogEscapedError(e.what());
        } catch (...) {
            LogEscapedError("An unknown error escaped a component.");
        }
    }

  private:
    friend class GameObject;
    friend class Component;

    // building: objects created while a build runs stay inert until it ends, then are brought to
    // life object by object in creation order
    struct BuildScope;
    static void LogEscapedError(const char* text);
    void Register(GameObject& object);
    void BringToLife(GameObject& object);
    void RegisterComponent(Component& c);
    void CreateComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyComponentNow(Component& c);
    void DestroyObjectNow(GameObject& object);

    void DeliverPosted();
    void RunFirstFrames();
    void RunFrames();
    void RunAfterFrames();
    void EndFrame();
    void AdvanceBackgroundLoads();
    void SwitchScene(const std::string& name);
    void UnloadActive();
    void CompactComponents();

    Time time_;
    Scheduler scheduler_{time_};
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PreferenceStore> prefs_;
    SceneRegistry registry_;
    std::unique_ptr<Scene> active_;
    Scene survivors_{"DontDestroyOnLoad"};
    Scene* building_ = nullptr;  // the scene new roots go to during a scene build

    int buildDepth_ = 0;
    std::vector<GameObject*> inert_;  // created during the current build, in creation order

    // The enabled components whose class overrides each per-frame call, in creation order: a frame
    // visits these, not every component of the scenes.
    DispatchList firstFrames_{kFirstFrameCall};  // still waiting for their first frame
    DispatchList frames_{kFrameCall};
    DispatchList afterFrames_{kAfterFrameCall};
    FocusSleepers focusSleepers_;
    std::optional<FocusWindow> focus_;
    std::uint64_t nextSerial_ = 1;
    std::uint64_t sceneLoads_ = 0;
    bool componentsDirty_ = false;

    std::vector<std::shared_ptr<GameObject>> destroyQueue_;
    std::vector<std::shared_ptr<Component>> destroyComponentQueue_;
    std::string pendingScene_;
    std::vector<std::shared_ptr<SceneLoad>> backgroundLoads_;

    std::mutex postedMutex_;
    std::vector<PostedEvent> posted_;
    std::vector<PostedEvent> delivering_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (found) return false;
        if (!includeInactive && !o.ActiveInHierarchy()) return false;
        found = o.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject([&](GameObject& o) {
        if (!includeInactive && !o.ActiveInHierarchy()) return false;
        for (const auto& c : o.Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace engine
