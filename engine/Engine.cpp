/*
 * Runs one game: it owns the scenes and their objects, brings objects to life, calls their
 * components each Tick and takes them down again. Scenes and parents own objects through shared
 * pointers, while the dispatch lists and the inert queue hold raw ones, so CompactComponents has
 * to run before destroyed components are freed. Destroy and LoadScene only record a request, which
 * EndFrame carries out once the frame's calls are over. LoadScene, LoadSceneAsync and LoadSceneNow
 * all end in SwitchScene, which unloads the old scene, then builds the new one inside a
 * BuildScope. Component callbacks go through CallSafely, so one that throws doesn't stop the
 * others.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
// One pointer per thread: a worker thread sees null here even while the game thread has an engine.
// The constructor and each Tick set it, so with several engines on a thread the last one built or
// ticked is current.
thread_local Engine* g_current = nullptr;

// Its own flag and every ancestor's. A build may move an object under one created after it, so the
// parent need not be live yet when the child comes to life.
bool SelfAndAncestorsActive(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (!o->ActiveSelf()) return false;
    return true;
}
}  // namespace

// Objects created while a scope is open stay inert; closing the outermost scope brings them to
// life in creation order, so a scene's or copy's references are all in place before any creation
// call runs.
struct Engine::BuildScope {
    Engine& engine;
    explicit BuildScope(Engine& e) : engine(e) { ++engine.buildDepth_; }
    // Scopes nest: an Instantiate inside a scene build takes the depth from 2 back to 1 and wakes
    // nothing, and the scene's own scope then wakes everything. The list is swapped out first
    // because creation calls may create objects, and those must not change the vector being
    // walked.
    ~BuildScope() {
        if (--engine.buildDepth_ > 0) return;
        std::vector<GameObject*> born;
        born.swap(engine.inert_);
        for (GameObject* o : born) engine.BringToLife(*o);
    }
};

// The tween manager receives time_, which is declared before tweens_ and so already exists here.
// Without a store, preferences live in memory only.
Engine::Engine(std::unique_ptr<PreferenceStore> prefs)
    : tweens_(std::make_unique<TweenManager>(time_)),
      prefs_(prefs ? std::move(prefs) : MakeMemoryPreferenceStore()),
      active_(std::make_unique<Scene>("")) {
    g_current = this;
}

Engine::~Engine() {
    // A worker thread posts what it finishes: it ends before the posted-event queue goes.
    device.work.reset();
    UnloadActive();
    // A copy, because DestroyObjectNow erases each root from the list it sits in. It also keeps
    // the objects' memory until after the compaction below.
    std::vector<std::shared_ptr<GameObject>> survivors = survivors_.roots_;
    for (auto& root : survivors) DestroyObjectNow(*root);
    survivors_.roots_.clear();
    CompactComponents();
    // Goes after the objects, so their disable and destroy calls can still reach Tweens().
    tweens_.reset();
    // Another engine may have become current on this thread meanwhile; its pointer is left alone.
    if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) throw NullReferenceError("No engine is running on this thread.");
    return *g_current;
}
bool Engine::HasCurrent() {
    return g_current != nullptr;
}

// The store must not be null: Prefs() dereferences it, and only the constructor replaces a null
// one.
void Engine::SetPrefs(std::unique_ptr<PreferenceStore> prefs) {
    prefs_ = std::move(prefs);
}

std::unique_ptr<PreferenceStore> Engine::ReleasePrefs() {
    return std::exchange(prefs_, MakeMemoryPreferenceStore());
}

void Engine::LogEscapedError(const char* text) {
    Log::Error(text);
}

// ---- objects ----

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    // Taken before the pointer is moved into its owner's list. The reference stays good because
    // the object itself doesn't move.
    GameObject& ref = *object;
    if (parent) {
        object->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        Scene* scene = building_ ? building_ : active_.get();
        object->scene_ = scene;
        scene->roots_.push_back(std::move(object));
    }
    Register(ref);
    return ref;
}

void Engine::Register(GameObject& object) {
    if (buildDepth_ > 0 || (object.parent_ && !object.parent_->live_))
        inert_.push_back(&object);
    else
        BringToLife(object);
}

void Engine::BringToLife(GameObject& object) {
    if (object.live_ || object.destroyed_) return;
    object.live_ = true;
    object.SetActiveInHierarchy(SelfAndAncestorsActive(object));
    // Walked by index with the size read anew each time, since a creation call may add components.
    // Each component is created and enabled before the next is created, so the second one's
    // OnCreated runs after the first one's OnEnabled.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_) continue;
        CreateComponent(c);
        // Tested after OnCreated, which may have switched the component or its object off.
        if (object.activeInHierarchy_ && c.enabled_) EnableComponent(c);
    }
}

GameObject& Engine::Instantiate(const Template& tmpl, Vec3 worldPosition, GameObject* parent) {
    if (!tmpl) throw NullReferenceError("The template to instantiate is not assigned.");
    BuildScope scope(*this);
    GameObject& root = tmpl.build(*this, parent);
    // Set while the scope is still open, so creation calls already see the final position. Inside
    // an outer build those calls wait for the outer scope instead.
    root.GetTransform().SetPosition(worldPosition);
    return root;
}

void Engine::Destroy(GameObject& object) {
    if (object.destroyed_) return;
    // The shared pointer keeps the object until EndFrame. Asking twice in one frame queues it
    // twice; the second entry finds destroyed_ set and does nothing.
    destroyQueue_.push_back(object.SharedFromThis());
}

void Engine::Destroy(Component& component) {
    if (component.destroyed_) return;
    destroyComponentQueue_.push_back(component.SharedFromThis());
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.parent_) {
        Log::Warning("Only root objects can survive scene loads: " + object.name);
        return;
    }
    Scene* from = object.scene_;
    if (from == &survivors_) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(),
                           [&](const auto& p) { return p.get() == &object; });
    if (it == from->roots_.end()) return;
    // Added to the survivors before it leaves the old list, so the object always has an owner.
    survivors_.roots_.push_back(*it);
    from->roots_.erase(it);
    object.scene_ = &survivors_;
}

void Engine::RegisterComponent(Component& c) {
    c.serial_ = nextSerial_++;
    c.createdFrame_ = time_.FrameCount();
}

void Engine::CreateComponent(Component& c) {
    c.created_ = true;
    CallSafely([&] { c.OnCreated(); });
}

void Engine::EnableComponent(Component& c) {
    if (c.enabledCalled_ || c.destroyed_) return;
    c.enabledCalled_ = true;
    // Tests for any per-frame call, not just OnFirstFrame: RunFrames and RunAfterFrames skip a
    // component until firstFrameDone_ is set, which happens only through this list. Once set it
    // stays, so enabling again doesn't repeat the first frame.
    if (c.frameCalls_ != 0 && !c.firstFrameDone_) firstFrames_.Add(c);
    if (c.frameCalls_ & kFrameCall) frames_.Add(c);
    if (c.frameCalls_ & kAfterFrameCall) afterFrames_.Add(c);
    if (c.sleepsOutOfFocus_) focusSleepers_.Join(c);
    CallSafely([&] { c.OnEnabled(); });
}

void Engine::DisableComponent(Component& c) {
    // Keeps OnEnabled and OnDisabled paired and makes repeated calls harmless. The unload and
    // destroy passes rely on this: they disable everything first, and DestroyComponentNow then
    // disables again without effect.
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (c.listedIn_ != 0)
        componentsDirty_ = true;  // it leaves its dispatch lists at the next compaction
    if (c.sleepsOutOfFocus_) focusSleepers_.Leave(c);
    CallSafely([&] { c.OnDisabled(); });
}

void Engine::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    DisableComponent(c);
    scheduler_.StopAll(c);
    // A component whose object never came to life gets no destroy call.
    if (c.created_) CallSafely([&] { c.OnDestroyed(); });
    c.destroyed_ = true;
    // A routine started by the destroy call itself would outlive its owner.
    scheduler_.StopAll(c);
    componentsDirty_ = true;
}

void Engine::DestroyObjectNow(GameObject& object) {
    if (object.destroyed_) return;
    // Erasing the object from its owner's list below may drop the last other reference while this
    // function still uses it.
    std::shared_ptr<GameObject> keep = object.SharedFromThis();
    // Every disable of the subtree first, then every destroy.
    object.VisitDepthFirst([&](GameObject& o) {
        for (auto& c : o.components_) {
            DisableComponent(*c);
            scheduler_.StopAll(*c);
        }
        return true;
    });
    object.VisitDepthFirst([&](GameObject& o) {
        for (auto& c : o.components_) DestroyComponentNow(*c);
        o.destroyed_ = true;
        o.live_ = false;
        o.SetActiveInHierarchy(false);
        return true;
    });
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    std::erase_if(list, [&](const auto& p) { return p.get() == &object; });
    object.parent_ = nullptr;
    object.transform_.Invalidate();
}

// ---- scenes ----

void Engine::LoadScene(const std::string& name) {
    if (!registry_.Has(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build.");
        return;
    }
    // The last request in a frame wins.
    pendingScene_ = name;
}

std::shared_ptr<SceneLoad> Engine::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->sceneName = name;
    if (!registry_.Has(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build.");
        return load;  // never progresses
    }
    backgroundLoads_.push_back(load);
    return load;
}

void Engine::LoadSceneNow(const std::string& name) {
    if (!registry_.Has(name)) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build.");
        return;
    }
    SwitchScene(name);
}

const std::string& Engine::ActiveSceneName() const {
    return active_->name_;
}

void Engine::UnloadActive() {
    // A copy, since destroying a root erases it from active_->roots_. It must outlive the
    // compaction at the end, which reads the components through raw pointers.
    std::vector<std::shared_ptr<GameObject>> roots = active_->roots_;
    // Disables of the whole scene, then its destroys.
    for (auto& root : roots)
        root->VisitDepthFirst([&](GameObject& o) {
            for (auto& c : o.components_) {
                DisableComponent(*c);
                scheduler_.StopAll(*c);
            }
            return true;
        });
    for (auto& root : roots) DestroyObjectNow(*root);
    active_->roots_.clear();
    CompactComponents();
}

void Engine::SwitchScene(const std::string& name) {
    // The name must be registered, as the builder is called without a null test; callers check it
    // beforehand.
    const SceneBuilder* builder = registry_.Find(name);
    if (beforeSceneSwitch) beforeSceneSwitch(name);
    UnloadActive();
    ++sceneLoads_;
    active_ = std::make_unique<Scene>(name);
    building_ = active_.get();
    {
        BuildScope scope(*this);
        // An error ends the build but not the switch: what was built so far stays in the scene and
        // comes to life when the scope closes.
        try {
            (*builder)(*this);
        } catch (const std::exception& e) {
            Log::Error(std::string("Building scene ") + name + " failed: " + e.what());
        }
        building_ = nullptr;
    }
}

void Engine::AdvanceBackgroundLoads() {
    for (std::size_t i = 0; i < backgroundLoads_.size(); ++i) {
        auto load = backgroundLoads_[i];
        if (load->progress < 0.9f) {
            // A load starting at 0 goes to 0.3, 0.6 and 0.9 on successive frames, then holds there
            // until activation is allowed. The switch comes on a later frame than the one reaching
            // 0.9.
            load->progress = std::min(0.9f, load->progress + 0.3f);
        } else if (load->allowSceneActivation) {
            // Removed before the switch, whose creation calls may append new loads. The local
            // pointer keeps this one alive, and stepping i back, even from 0 where it wraps, lets
            // the loop's increment land on the element that moved up.
            backgroundLoads_.erase(backgroundLoads_.begin() + static_cast<long>(i));
            --i;
            SwitchScene(load->sceneName);
            load->progress = 1.0f;
            load->isDone = true;
        }
    }
}

void Engine::ForEachObject(const std::function<bool(GameObject&)>& fn) {
    for (Scene* scene : {active_.get(), &survivors_}) {
        for (std::size_t i = 0; i < scene->roots_.size(); ++i) {
            auto root = scene->roots_[i];
            root->VisitDepthFirst(fn);
        }
    }
}

// ---- frame ----

void Engine::Post(PostedEvent event) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(event));
}

void Engine::DeliverPosted() {
    Log::DeliverMainThread();
    {
        // Only the swap is locked. Events run unlocked, so one may Post again without deadlock;
        // its event lands in posted_ and waits for the next frame.
        std::lock_guard lock(postedMutex_);
        delivering_.swap(posted_);
    }
    for (auto& event : delivering_) CallSafely(event);
    delivering_.clear();
}

void Engine::RunFirstFrames() {
    // A component created in frame 7 is passed over while FrameCount() is 7 and becomes eligible
    // at 8. One that is inactive stays listed and is tried again on later frames.
    firstFrames_.ForEach([&](Component& c) {
        if (c.destroyed_ || !c.created_ || c.firstFrameDone_ ||
            c.createdFrame_ >= time_.FrameCount() || !c.IsActiveAndEnabled())
            return;
        // Set before the call, so an OnFirstFrame that throws isn't repeated, and OnFrame can
        // follow in the same Tick.
        c.firstFrameDone_ = true;
        componentsDirty_ = true;
        CallSafely([&] { c.OnFirstFrame(); });
    });
}

void Engine::RunFrames() {
    // Runs before the pass, so a woken component gets its OnFrame this very frame. New sleepers
    // are still listed, hence the asleep test below.
    if (focusSleepers_.Update(focus_, [&](Component& c) { frames_.Add(c); }))
        componentsDirty_ = true;  // the new sleepers leave the list at the next compaction
    frames_.ForEach([&](Component& c) {
        if (c.firstFrameDone_ && !c.asleepOutOfFocus_ && c.IsActiveAndEnabled())
            CallSafely([&] { c.OnFrame(); });
    });
}

void Engine::CatchUpSleepers() {
    focusSleepers_.ForEachAsleep([&](Component& c) {
        if (c.firstFrameDone_ && c.IsActiveAndEnabled()) CallSafely([&] { c.OnFrame(); });
    });
}

void Engine::RunAfterFrames() {
    afterFrames_.ForEach([&](Component& c) {
        if (c.firstFrameDone_ && c.IsActiveAndEnabled()) CallSafely([&] { c.OnAfterFrame(); });
    });
}

// Drops what no longer wants its calls: destroyed components (before their memory goes),
// disabled ones, and those whose first frame has come.
void Engine::CompactComponents() {
    if (!componentsDirty_) return;
    firstFrames_.Compact(
        [](const Component& c) { return !c.destroyed_ && c.enabledCalled_ && !c.firstFrameDone_; });
    const auto wanted = [](const Component& c) { return !c.destroyed_ && c.enabledCalled_; };
    // Sleeping removes a component from this list only; its after-frame calls continue. Waking
    // adds it back.
    frames_.Compact([&](const Component& c) { return wanted(c) && !c.asleepOutOfFocus_; });
    afterFrames_.Compact(wanted);
    componentsDirty_ = false;
}

void Engine::EndFrame() {
    // Destroys asked for during the frame; one may ask for more.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        // Whole batches are taken out, so destroys requested by the callbacks below collect in the
        // emptied queues for another round.
        auto objects = std::move(destroyQueue_);
        auto comps = std::move(destroyComponentQueue_);
        destroyQueue_.clear();
        destroyComponentQueue_.clear();
        for (auto& c : comps) {
            DestroyComponentNow(*c);
            if (GameObject* o = c->object_)
                std::erase_if(o->components_, [&](const auto& p) { return p == c; });
        }
        for (auto& o : objects) DestroyObjectNow(*o);
        // Must come before the batch's shared pointers go at the end of this round, while the
        // listed components still exist.
        CompactComponents();
    }
    if (!pendingScene_.empty()) {
        // Cleared before the switch, so a LoadScene made by the new scene's creation calls is kept
        // for the next frame's end.
        const std::string name = std::exchange(pendingScene_, {});
        SwitchScene(name);
    }
    AdvanceBackgroundLoads();
    CompactComponents();
}

void Engine::Tick(double step) {
    g_current = this;
    time_.BeginFrame(step);
    DeliverPosted();
    if (platformStep) CallSafely(platformStep);
    if (physicsStep) CallSafely(physicsStep);
    RunFirstFrames();
    RunFrames();
    scheduler_.Step();
    tweens_->Advance(time_.DeltaTime());
    RunAfterFrames();
    EndFrame();
    // Cleared last, so a key press delivered at the start of the Tick is visible throughout that
    // frame and gone in the next.
    input.keysDown.clear();
    input.backInFront = false;
}

}  // namespace engine

// Routine awaitables that need the clock.
void engine::WaitSeconds::await_suspend(Routine::Handle h) const {
    // Only records when to resume. At Now() 10, a wait of 2.5 is due at 12.5; zero, negative and
    // NaN waits are due at 10. Throws when no engine is current on this thread.
    auto& w = h.promise().wait;
    w.kind = RoutineWait::Kind::Time;
    w.due = Engine::Current().GetTime().Now() + (seconds > 0 ? seconds : 0);
}
