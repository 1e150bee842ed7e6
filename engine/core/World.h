#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ticks.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// A loaded scene: its name and its root objects in scene order.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    std::vector<GameObject*> roots_;
};

// Clocks of one world. Ticks are exact; the float views are for game code.
struct TimeState {
    Ticks time = 0;              // scaled game time
    Ticks deltaTime = 0;         // scaled step of this frame
    Ticks unscaledTime = 0;
    Ticks unscaledDeltaTime = 0;
    Ticks fixedTime = 0;
    Ticks fixedDeltaTime = kTicksPerSecond / 60;
    std::int64_t frameCount = 0;
    double timeScale = 1.0;
    int targetFrameRate = 60;
    bool inFixedStep = false;
    double scaleCarry = 0.0;     // fraction of a tick left over by scaling, carried to the next frame
    Ticks fixedAccumulator = 0;
};

// Engine subsystems (physics, tweens, animators, ...) attach to these points of a frame.
enum class FramePhase {
    BeforeFixedStep,  // before the fixed-step hooks (the sight detector refreshes here)
    AfterFixedStep,   // after them (physics steps and hands out its events)
    AfterUpdate,      // after the update hooks, before routines
    Tweens,
    Animators,
    EndOfFrame,       // after destruction and any scene change
    SceneUnload,      // the old scene is about to go
};

// Base of per-world engine subsystems, created on first use by World::Service<T>().
class WorldService {
public:
    virtual ~WorldService() = default;
};

// Builds a scene's objects, detached (no hooks yet), into the given scene. Returns false
// with a message when the scene cannot be built; the world then keeps the old scene.
using SceneLoader = std::function<bool(World&, Scene&, const std::string& name, std::string& error)>;

// The component world: objects, scenes, clocks and the frame loop. One frame runs, in
// order: main-thread queue, pending starts, fixed steps, update, routines, delayed calls,
// tweens, animators, late update, end of frame (destruction, then a requested scene change).
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world whose frame is running, else the one made current last.
    static World* Current() { return current_; }
    void MakeCurrent() { current_ = this; }

    // Objects made by code are live at once: their hooks run as components are added.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Loaders build whole trees detached, wire their references, then call Activate.
    GameObject& CreateDetached(std::string name, GameObject* parent = nullptr, Scene* scene = nullptr);
    void Activate(GameObject& root);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void KeepAcrossScenes(GameObject& root);

    template <class T>
    T* FindFirst() const {
        T* found = nullptr;
        ForEachLive([&](GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            found = o.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    int CountActive() const {
        int count = 0;
        ForEachLive([&](GameObject& o) {
            if (!o.activeInHierarchy()) return false;
            for (auto& c : o.components())
                if (!c->IsDestroyed() && dynamic_cast<T*>(c.get())) ++count;
            return false;
        });
        return count;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachLive([&](GameObject& o) {
            if (includeInactive || o.activeInHierarchy()) o.GetComponents<T>(out);
            return false;
        });
        return out;
    }
    // First live object with this name, in scene order.
    GameObject* FindObject(std::string_view name) const;
    // Visits live objects in scene order (active scene, then the kept objects) until visit returns true.
    void ForEachLive(const std::function<bool(GameObject&)>& visit) const;

    // Scenes. A load is applied at the end of the frame; the last request of a frame wins.
    void SetSceneLoader(SceneLoader loader) { sceneLoader_ = std::move(loader); }
    void LoadScene(std::string name) { pendingScene_ = std::move(name); hasPendingScene_ = true; }
    // Applies a load at once, outside a frame (start-up and tests). False when it failed.
    bool LoadSceneNow(const std::string& name);
    Scene& activeScene() { return *activeScene_; }
    const std::string& activeSceneName() const { return activeScene_->name(); }
    const std::string& lastSceneError() const { return lastSceneError_; }
    // True while a scene change tears the old scene down; objects made then go with it.
    bool sceneUnloading() const { return unloading_ != nullptr; }

    // The frame loop.
    void Step(Ticks realStep);
    void StepSeconds(double seconds) { Step(TicksFromSeconds(seconds)); }
    void StepFrames(int frames, int framesPerSecond = 60);

    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    void SetTimeScale(double scale);

    // While paused no frames run; only the main-thread queue is drained.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    void RequestQuit();
    bool quitRequested() const { return quitRequested_; }
    Event<bool> onApplicationPause;
    Event<> onQuit;

    MainThreadQueue& queue() { return queue_; }

    int AddPhaseHook(FramePhase phase, std::function<void()> hook);
    void RemovePhaseHook(int token);

    // Looked up by a slot each service type takes on first use, so a look-up is an index.
    template <class S>
    S& Service() {
        const std::size_t slot = ServiceSlot<S>();
        if (slot < serviceSlots_.size() && serviceSlots_[slot]) [[likely]]
            return static_cast<S&>(*serviceSlots_[slot]);
        return MakeService<S>(slot);
    }
    template <class S>
    S* FindService() const {
        const std::size_t slot = ServiceSlot<S>();
        return slot < serviceSlots_.size() ? static_cast<S*>(serviceSlots_[slot]) : nullptr;
    }

    // Runs a hook guarded: an exception is logged with the component's type and the hook's
    // name, and the caller goes on.
    template <class F>
    static void Guard(const Component& component, const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            ReportHookFailure(component, hook, e.what());
        } catch (...) {
            ReportHookFailure(component, hook, "unknown exception");
        }
    }

    std::size_t objectCount() const { return objects_.size(); }
    // Bumped whenever an object changes parent, for subsystems that keep what hangs below what.
    std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

private:
    // Made on first use, out of the way of the look-up.
    template <class S>
    [[gnu::noinline]] S& MakeService(std::size_t slot) {
        auto owned = std::make_unique<S>(*this);
        S& ref = *owned;
        services_.emplace(std::type_index(typeid(S)), std::move(owned));
        if (slot >= serviceSlots_.size()) serviceSlots_.resize(slot + 1, nullptr);
        serviceSlots_[slot] = &ref;
        return ref;
    }

    friend class Component;
    friend class GameObject;
    friend void detail::BeginWait(RoutineWait&);

    // A routine's slot. Slots are reused, so whatever refers to one also holds its sequence.
    struct RoutineEntry {
        Component* owner = nullptr;
        std::string name;
        Routine::Handle root;
        std::uint64_t sequence = 0;  // start order; 0 while the slot is free
        bool running = false;
        bool stopped = true;
        bool timed = false;          // waits in a timer queue
    };
    struct RoutineRef {
        std::uint64_t sequence;
        std::uint32_t slot;
    };
    struct RoutineTimer {
        Ticks due;  // the first tick of its clock at which its wait can be over
        std::uint64_t sequence;
        std::uint32_t slot;
    };
    struct InvokeEntry {
        Component* owner;
        std::string name;
        Ticks due;
        Ticks period;  // 0: once
        std::function<void()> call;  // moved out while it runs: the call may add entries and move the list
        bool cancelled = false;
    };
    struct PhaseHook {
        int token;
        FramePhase phase;
        std::shared_ptr<std::function<void()>> hook;  // shared, so a running hook outlives changes to the list
    };

    static void ReportHookFailure(const Component& component, const char* hook, const char* what);
    static std::size_t NextServiceSlot();
    static inline World* current_ = nullptr;
    template <class S>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = NextServiceSlot();
        return slot;
    }
    static void ReportRoutineFailure(const Component* owner, const std::exception_ptr& error);

    GameObject& NewObject(std::string name, GameObject* parent, Scene* scene, bool live);
    void AddRoot(Scene& scene, GameObject& object);
    void RemoveRoot(GameObject& object);
    void RefreshActive(GameObject& root);
    void ActivateTrees(const std::vector<GameObject*>& roots);
    void Wake(Component& c);
    void RefreshEnabled(Component& c);
    void QueueStart(Component& c);
    void MarkDestroyed(GameObject& object);
    void FinishDestroy(GameObject& object);
    void FinishDestroy(Component& component);
    void ProcessDestroys();
    void ApplySceneChange();
    bool BuildAndSwapScene(const std::string& name);
    void UnloadScene(Scene& scene);
    void RunPhase(FramePhase phase);
    void RunStarts();
    void RunRoutines();
    void RunInvokes();
    void DropRoutinesOf(Component& c);
    std::uint32_t NewRoutine(Component& owner, std::string name, Routine::Handle root);
    void ScheduleRoutine(std::uint32_t slot);
    void StopRoutineAt(std::uint32_t slot);
    void FreeRoutine(std::uint32_t slot);
    void TakeDueTimers(std::vector<RoutineTimer>& heap, Ticks now);
    void SweepStaleTimers();
    void DropInvokesOf(Component& c);
    void Compact();
    template <class F>
    void DispatchUpdate(Hook which, const char* hook, F&& call);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> keptScene_;
    Scene* unloading_ = nullptr;             // the old scene while a scene change tears it down
    // Started components whose type overrides the list's hook, by (priority, wake sequence);
    // indexed by the Hook value, which the first three are.
    static constexpr std::size_t kFrameLists = 3;
    static constexpr Hook kFrameListHooks[kFrameLists] = {Hook::Update, Hook::LateUpdate, Hook::FixedUpdate};
    static_assert(static_cast<int>(Hook::Update) == 0 && static_cast<int>(Hook::LateUpdate) == 1 &&
                  static_cast<int>(Hook::FixedUpdate) == 2);
    std::vector<Component*> frameLists_[kFrameLists];
    std::vector<Component*> joining_[kFrameLists];  // scratch of the start phase
    std::vector<Component*> merged_;
    std::vector<Component*> pendingStarts_;
    // The lists an activity change walks, one set per nesting level (a hook may switch other
    // objects on or off), kept so that switching objects allocates nothing once warm.
    struct ActivityScratch {
        std::vector<Ref<GameObject>> turnedOn, turnedOff;
        std::vector<GameObject*> stack;
    };
    std::vector<std::unique_ptr<ActivityScratch>> activityScratch_;
    std::size_t activityDepth_ = 0;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // Routines. Those waiting a frame or on a predicate are looked at every frame; those
    // waiting for time sleep in a timer queue of their clock (min-heaps by due tick, then
    // sequence) and are looked at only once due. Each frame's due ones resume in start order.
    std::vector<RoutineEntry> routines_;
    std::vector<std::uint32_t> freeRoutines_;
    std::vector<RoutineRef> polledRoutines_;
    std::vector<RoutineTimer> scaledTimers_, realTimers_;
    std::vector<RoutineRef> dueRoutines_;   // scratch of a frame
    std::ptrdiff_t staleTimers_ = 0;        // timers of routines stopped since they were queued
    std::uint64_t routineSequence_ = 0;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::pair<Ticks, std::size_t>> dueInvokes_;  // reused each frame
    std::vector<PhaseHook> phaseHooks_;
    std::unordered_map<std::type_index, std::unique_ptr<WorldService>> services_;
    std::vector<WorldService*> serviceSlots_;  // by ServiceSlot<S>(); null where none was made
    MainThreadQueue queue_;
    TimeState time_;
    SceneLoader sceneLoader_;
    std::string pendingScene_;
    std::string lastSceneError_;
    std::uint64_t wakeSequence_ = 0;
    std::uint64_t hierarchyVersion_ = 0;
    int nextHookToken_ = 1;
    int runningPhases_ = 0;           // phases walking the hook list (a hook may load a scene, which runs one)
    bool phaseHooksRemoved_ = false;  // hooks removed during a walk, still to be swept out
    bool hasPendingScene_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

// Class-level clocks of the current world, in seconds.
class Time {
public:
    static float time();
    static float deltaTime();  // the fixed step inside fixed-step hooks
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

// Destroys at the end of the frame; the handle reads absent at once.
void Destroy(GameObject* object);
void Destroy(Component* component);

} // namespace engine
