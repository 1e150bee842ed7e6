/*
 * Runs a tree of objects and their components frame by frame. Step advances the clocks, runs
 * posted work and first starts, then the fixed, update and late-update passes with routines and
 * delayed calls between the last two, and finally frees what was destroyed and swaps scenes.
 * Destruction has two stages: Destroy marks and queues at once, while ProcessDestroys runs the
 * hooks and frees the memory, so raw pointers in the frame lists stay valid until then. Hooks may
 * call back into the world, which is why flags are often set before a call and entries looked up
 * again after it.
 */
#include "engine/core/World.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <iterator>
#include <limits>

namespace engine {

namespace {

bool StartsBefore(const Component* a, const Component* b);
} // namespace

// ---------------------------------------------------------------- construction

World::World() : activeScene_(std::make_unique<Scene>("")), keptScene_(std::make_unique<Scene>("KeepAcrossScenes")) {
    current_ = this;
}

World::~World() {
    // Tear down without hooks: components may refer to one another in any order.
    for (auto& r : routines_)
        if (r.root) r.root.destroy();
    routines_.clear();
    polledRoutines_.clear();
    scaledTimers_.clear();
    realTimers_.clear();
    invokes_.clear();
    for (auto& list : frameLists_) list.clear();
    pendingStarts_.clear();
    // Objects go before the services, so a component's destructor runs while the services still
    // exist.
    objects_.clear();
    serviceSlots_.clear();
    services_.clear();
    if (current_ == this) current_ = nullptr;
}


std::size_t World::NextServiceSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// Rethrows the stored exception to learn its type. The owner is null once a routine has been
// stopped from inside its own run, and then there is no component left to name.
void World::ReportRoutineFailure(const Component* owner, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (owner) ReportHookFailure(*owner, "routine", e.what());
        else Log::Error(std::string("a routine failed after its owner stopped it: ") + e.what());
    } catch (...) {
        if (owner) ReportHookFailure(*owner, "routine", "unknown exception");
        else Log::Error("a routine failed after its owner stopped it: unknown exception");
    }
}

void World::ReportHookFailure(const Component& component, const char* hook, const char* what) {
    Log::Error(ComponentTypes::NameOf(component) + "." + hook + " failed on \"" + component.gameObject().name() +
               "\": " + what);
}

// ---------------------------------------------------------------- objects

GameObject& World::NewObject(std::string name, GameObject* parent, Scene* scene, bool live) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& object = *owned;
    // Taken before the push, so it is the object's place in objects_. ProcessDestroys relies on it
    // to free the object without a search.
    object.storeIndex_ = objects_.size();
    object.live_ = live;
    objects_.push_back(std::move(owned));
    // With a parent, the scene argument is not used. A root goes to the given scene or, on null,
    // to the active one; AddRoot sets its scene_, so the teardown test below cannot match while
    // unloading_ is null.
    if (parent) {
        object.Relink(parent);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    } else {
        AddRoot(scene ? *scene : *activeScene_, object);
        object.activeInHierarchy_ = true;
    }
    // A child of a destroyed object goes with it, and so does one made in a scene being torn
    // down: it reads absent at once and hears nothing.
    if (parent ? parent->destroyed_ : object.scene_ == unloading_) Destroy(&object);
    return object;
}

// A child of an object that is not yet live is not live either, so it waits for ActivateTrees
// together with its parent.
GameObject& World::CreateObject(std::string name, GameObject* parent) {
    return NewObject(std::move(name), parent, nullptr, parent ? parent->live_ : true);
}

GameObject& World::CreateDetached(std::string name, GameObject* parent, Scene* scene) {
    return NewObject(std::move(name), parent, scene, false);
}

void World::AddRoot(Scene& scene, GameObject& object) {
    object.scene_ = &scene;
    scene.roots_.push_back(&object);
}

void World::RemoveRoot(GameObject& object) {
    if (object.scene_) std::erase(object.scene_->roots_, &object);
    object.scene_ = nullptr;
}

void World::Activate(GameObject& root) { ActivateTrees({&root}); }

void World::ActivateTrees(const std::vector<GameObject*>& roots) {
    // Every object of the trees is live and findable before the first hook runs, so a creation
    // hook can find a component further on in the scene.
    std::vector<Ref<GameObject>> order;
    // Pushed in reverse because the stack pops from the back: roots A and B, where A has children
    // A1 and A2, come out as A, A1, A2, B.
    std::vector<GameObject*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (o->destroyed_) continue;
        o->live_ = true;
        bool parentActive = o->parent_ ? o->parent_->activeInHierarchy() : true;
        o->activeInHierarchy_ = parentActive && o->activeSelf_;
        if (o->activeInHierarchy_) order.push_back(o);
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    // Then the hooks, parents first in scene order; a hook may deactivate what comes later.
    for (auto& ref : order) {
        GameObject* o = ref.Get();
        if (!o) continue;
        // Size and active flag are read again on each turn, since a hook may add components or
        // switch the object off. Wake comes first, because RefreshEnabled treats a component that
        // was not created as not running.
        for (std::size_t i = 0; i < o->components_.size() && o->activeInHierarchy(); ++i) {
            Wake(*o->components_[i]);
            RefreshEnabled(*o->components_[i]);
        }
    }
}

// Moves the whole tree by its root, since a scene lists just its roots. UnloadScene destroys the
// roots of the scene it is given, so a tree listed in keptScene_ outlives a scene change.
void World::KeepAcrossScenes(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    if (root->scene_ == keptScene_.get()) return;
    RemoveRoot(*root);
    AddRoot(*keptScene_, *root);
}

// Gives the first match in walk order, the active scene before the kept one. Inactive objects are
// found too; detached and destroyed ones are not.
GameObject* World::FindObject(std::string_view name) const {
    GameObject* found = nullptr;
    ForEachLive([&](GameObject& o) {
        if (o.name() == name) found = &o;
        return found != nullptr;
    });
    return found;
}

void World::ForEachLive(const std::function<bool(GameObject&)>& visit) const {
    // Iterative depth-first walk in scene order; visit may not change the hierarchy.
    std::vector<GameObject*> stack;
    for (const Scene* scene : {activeScene_.get(), keptScene_.get()}) {
        for (auto it = scene->roots_.rbegin(); it != scene->roots_.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->destroyed_ || !o->live_) continue;
            if (visit(*o)) return;
            for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void World::Wake(Component& c) {
    if (c.created_ || c.destroyed_ || &c == c.object_->transform_) return;
    c.created_ = true;
    // Breaks ties between equal priorities in StartsBefore. Priority and hook bits are copied onto
    // the component before its first hook, so RunStarts need not look the type up again.
    c.wakeSequence_ = ++wakeSequence_;
    ComponentTypes::Traits traits = ComponentTypes::TraitsOf(std::type_index(typeid(c)));
    c.priority_ = traits.priority;
    c.hooks_ = traits.hooks;
    Guard(c, "OnCreate", [&] { c.OnCreate(); });
}

void World::RefreshEnabled(Component& c) {
    GameObject& o = c.gameObject();
    if (&c == o.transform_) return; // transforms take no part in the lifecycle
    // The conditions for running are folded into one flag, and the hooks fire when that flag
    // changes: switching off a parent and then its child gives the child's components one
    // OnDisable. As created_ is part of it, OnEnable cannot come before OnCreate.
    bool live = c.created_ && c.enabled_ && !c.destroyed_ && o.activeInHierarchy() && !o.destroyed_;
    if (live == c.liveEnabled_) return;
    c.liveEnabled_ = live;
    if (live) {
        QueueStart(c);
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
    } else {
        // Disabling ends the routines for good, and enabling again does not bring them back.
        // Delayed calls are left alone.
        DropRoutinesOf(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::QueueStart(Component& c) {
    // OnStart runs at most once in a component's life, and one waiting entry is enough however
    // often the component is toggled before the start phase.
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    pendingStarts_.push_back(&c);
}

void World::RefreshActive(GameObject& root) {
    // Recompute the subtree's hierarchy flags first, then tell the components: parents before
    // children on enable, children before parents on disable.
    if (activityDepth_ == activityScratch_.size()) activityScratch_.push_back(std::make_unique<ActivityScratch>());
    // Hooks run below may switch other objects and come back here, so each nested call takes its
    // own lists by depth. They sit behind unique_ptr, which keeps this reference good when
    // activityScratch_ grows.
    ActivityScratch& scratch = *activityScratch_[activityDepth_++];
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{activityDepth_};
    std::vector<Ref<GameObject>>& turnedOn = scratch.turnedOn;
    std::vector<Ref<GameObject>>& turnedOff = scratch.turnedOff;
    std::vector<GameObject*>& stack = scratch.stack;
    turnedOn.clear();
    turnedOff.clear();
    stack.assign(1, &root);
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        bool parentActive = o->parent_ ? o->parent_->activeInHierarchy_ : true;
        bool now = parentActive && o->activeSelf_;
        // The root counts as changed whenever it is active, so its components are woken even if
        // its flag was already set, and its children are looked at in either case. Further down,
        // an unchanged node ends the walk: a child switched off by itself keeps its subtree off
        // when the parent turns on.
        if (now != o->activeInHierarchy_ || (o == &root && now)) {
            o->activeInHierarchy_ = now;
            if (o->live_) (now ? turnedOn : turnedOff).push_back(o);
        } else if (o != &root) {
            continue; // nothing changes below an unchanged node
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    // Collected parents first, so walking backwards gives children first: a parent A with children
    // B and C hears it as C, B, A.
    for (auto it = turnedOff.rbegin(); it != turnedOff.rend(); ++it) {
        GameObject* o = it->Get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) RefreshEnabled(*o->components_[i]);
    }
    for (auto& ref : turnedOn) {
        GameObject* o = ref.Get();
        if (!o || !o->activeInHierarchy()) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (!o->activeInHierarchy()) break;
            Wake(c);
            RefreshEnabled(c);
        }
    }
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // On an inactive object just the flag changes, and it takes effect when the object is turned
    // on. Wake does nothing for a component that was already created.
    if (object_ && object_->activeInHierarchy()) {
        object_->world().Wake(*this);
        object_->world().RefreshEnabled(*this);
    }
}

// ---------------------------------------------------------------- destruction

void Destroy(GameObject* object) {
    if (object) object->world().Destroy(object);
}
void Destroy(Component* component) {
    if (component) component->world().Destroy(component);
}

// Invalidates the handles of the whole tree at once, so a Ref to an object or component in it
// reads null for the rest of the frame, while the memory stays until ProcessDestroys.
void World::MarkDestroyed(GameObject& object) {
    object.destroyed_ = true;
    for (GameObject* child : object.children_) MarkDestroyed(*child);
    for (auto& c : object.components_) {
        c->destroyed_ = true;
        c->Invalidate();
    }
    object.Invalidate();
}

void World::Destroy(GameObject* object) {
    // A child is flagged along with its parent, so destroying it afterwards queues nothing. The
    // other order, child and then parent, queues both, and ProcessDestroys settles that.
    if (!object || object->destroyed_) return;
    MarkDestroyed(*object);
    destroyQueue_.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    if (component == &component->gameObject().transform()) {
        Log::Warning("a Transform cannot be destroyed on its own; destroy its object");
        return;
    }
    component->destroyed_ = true;
    component->Invalidate();
    componentDestroyQueue_.push_back(component);
}

void World::FinishDestroy(Component& c) {
    // A destroy hook may destroy the object that holds an already torn-down component.
    if (c.tornDown_) return;
    // Set before the hooks, so that reaching this component again through its object does not run
    // OnDisable and OnDestroy twice.
    c.tornDown_ = true;
    if (c.liveEnabled_) {
        c.liveEnabled_ = false;
        DropRoutinesOf(c);
        Guard(c, "OnDisable", [&] { c.OnDisable(); });
    }
    DropRoutinesOf(c);
    DropInvokesOf(c);
    if (c.created_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void World::FinishDestroy(GameObject& object) {
    // Children first, the way a deactivation goes.
    for (std::size_t i = object.children_.size(); i-- > 0;) FinishDestroy(*object.children_[i]);
    for (std::size_t i = object.components_.size(); i-- > 0;) FinishDestroy(*object.components_[i]);
}

void World::ProcessDestroys() {
    if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
    // Hooks run by a destruction may destroy more; keep going until nothing is left.
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<GameObject*> freed;
    std::vector<Component*> freedComponents;
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Takes the current batch and leaves empty queues behind, so destroys made by hooks form
        // the next round instead of growing the vector being walked.
        objects.swap(destroyQueue_);
        components.swap(componentDestroyQueue_);
        for (Component* c : components) {
            if (c->gameObject().destroyed_) continue; // goes with its object
            FinishDestroy(*c);
            freedComponents.push_back(c);
        }
        for (GameObject* o : objects) {
            // If a child and its ancestor are both in this batch, the ancestor's FinishDestroy
            // reaches the child, and freeing the ancestor's tree frees it.
            bool ancestorQueued = false;
            for (GameObject* p = o->parent_; p; p = p->parent_)
                if (std::find(objects.begin(), objects.end(), p) != objects.end()) ancestorQueued = true;
            if (ancestorQueued) continue;
            FinishDestroy(*o);
            freed.push_back(o);
        }
        objects.clear();
        components.clear();
    }
    // Compact reads destroyed_ through the raw pointers in the frame lists, so it must run while
    // the components still exist. Components destroyed on their own are freed next, ahead of the
    // objects, because their list is found through their object.
    Compact();
    for (Component* c : freedComponents) {
        auto& list = c->gameObject().components_;
        std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    // One below a destroyed parent is freed with its parent's tree.
    std::erase_if(freed, [](GameObject* o) { return o->parent_ && o->parent_->destroyed_; });
    for (GameObject* o : freed) {
        if (o->parent_) o->Relink(nullptr);
        else RemoveRoot(*o);
        // Free the whole subtree from the store.
        std::vector<GameObject*> tree{o};
        // The list grows while it is walked and ends with each parent ahead of its children, so
        // freeing it backwards frees children first.
        for (std::size_t i = 0; i < tree.size(); ++i)
            for (GameObject* child : tree[i]->children_) tree.push_back(child);
        for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
            std::size_t index = (*it)->storeIndex_;
            // Removes by swapping with the last entry: freeing index 1 of 5 moves the object at 4
            // to 1 and corrects its storeIndex_, and the other indices stay as they were.
            if (index + 1 != objects_.size()) {
                std::swap(objects_[index], objects_.back());
                objects_[index]->storeIndex_ = index;
            }
            objects_.pop_back();
        }
    }
}

void World::Compact() {
    for (auto& list : frameLists_) std::erase_if(list, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStarts_, [](Component* c) { return c->destroyed_; });
}

// ---------------------------------------------------------------- scenes

bool World::BuildAndSwapScene(const std::string& name) {
    if (!sceneLoader_) {
        lastSceneError_ = "no scene loader is installed";
        Log::Error("cannot load scene \"" + name + "\": " + lastSceneError_);
        return false;
    }
    // The new scene is built beside the running one, so a loader that reports failure does not
    // cost the running scene.
    auto next = std::make_unique<Scene>(name);
    std::string error;
    if (!sceneLoader_(*this, *next, name, error)) {
        lastSceneError_ = error;
        Log::Error("cannot load scene \"" + name + "\": " + error);
        // The half-built objects must be freed before next goes out of scope, since RemoveRoot
        // reaches the scene through their scene_.
        for (GameObject* root : std::vector<GameObject*>(next->roots_)) Destroy(root);
        ProcessDestroys();
        return false;
    }
    lastSceneError_.clear();
    // The old objects are torn down before the old Scene they point to is replaced, and the new
    // scene's hooks run last, when the old objects can no longer be found.
    UnloadScene(*activeScene_);
    activeScene_ = std::move(next);
    ActivateTrees(std::vector<GameObject*>(activeScene_->roots_));
    return true;
}

void World::UnloadScene(Scene& scene) {
    // While this is set, NewObject destroys a root made in this scene, so a teardown hook cannot
    // leave one behind. The SceneUnload hooks run next, with the old objects still in place.
    unloading_ = &scene;
    RunPhase(FramePhase::SceneUnload);
    std::vector<GameObject*> roots(scene.roots_);
    for (GameObject* root : roots) Destroy(root);
    ProcessDestroys();
    unloading_ = nullptr;
}

void World::ApplySceneChange() {
    if (!hasPendingScene_) return;
    // Cleared before the load, so a request made by a hook during the load is not wiped and waits
    // for a later frame.
    hasPendingScene_ = false;
    std::string name = std::move(pendingScene_);
    BuildAndSwapScene(name);
}

bool World::LoadSceneNow(const std::string& name) {
    MakeCurrent();
    hasPendingScene_ = false;
    return BuildAndSwapScene(name);
}

// ---------------------------------------------------------------- frame

void World::SetTimeScale(double scale) { time_.timeScale = std::max(0.0, scale); }

// The hook lives behind a shared_ptr so that RunPhase can keep it alive while it runs, even if it
// removes itself.
int World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    int token = nextHookToken_++;
    phaseHooks_.push_back({token, phase, std::make_shared<std::function<void()>>(std::move(hook))});
    return token;
}

void World::RemovePhaseHook(int token) {
    if (runningPhases_ == 0) {
        std::erase_if(phaseHooks_, [token](const PhaseHook& h) { return h.token == token; });
        return;
    }
    // A phase is walking the list: blank the entry, so the walk neither skips nor repeats one,
    // and sweep it out once the walk is over.
    for (PhaseHook& h : phaseHooks_)
        if (h.token == token) {
            h.token = 0;
            h.hook.reset();
            phaseHooksRemoved_ = true;
        }
}

void World::RunPhase(FramePhase phase) {
    // A hook may add or remove hooks (a service made on first use adds its own), which moves
    // the list: hold the running one. Hooks added meanwhile run in this walk too.
    ++runningPhases_;
    for (std::size_t i = 0; i < phaseHooks_.size(); ++i)
        if (phaseHooks_[i].phase == phase && phaseHooks_[i].hook) {
            std::shared_ptr<std::function<void()>> hook = phaseHooks_[i].hook;
            try {
                (*hook)();
            } catch (const std::exception& e) {
                Log::Error(std::string("engine phase hook failed: ") + e.what());
            } catch (...) {
                Log::Error("engine phase hook failed: unknown exception");
            }
        }
    // Phases can nest, as when a hook calls LoadSceneNow, which runs SceneUnload. Erasing waits
    // for the outermost walk to end, since it would shift the indices of a walk still going on.
    if (--runningPhases_ == 0 && phaseHooksRemoved_) {
        phaseHooksRemoved_ = false;
        std::erase_if(phaseHooks_, [](const PhaseHook& h) { return !h.hook; });
    }
}

namespace {
bool StartsBefore(const Component* a, const Component* b) {
    if (a->executionPriority() != b->executionPriority()) return a->executionPriority() < b->executionPriority();
    return a->wakeSequence() < b->wakeSequence();
}
} // namespace

void World::RunStarts() {
    if (pendingStarts_.empty()) return;
    std::vector<Component*> batch;
    // Components queued by an OnStart below land in the emptied list and wait for the next start
    // phase.
    batch.swap(pendingStarts_);
    std::stable_sort(batch.begin(), batch.end(), StartsBefore);
    for (auto& joining : joining_) joining.clear();
    for (Component* c : batch) {
        // Cleared even when the start is skipped, so that enabling the component again can queue
        // it.
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) continue; // starts when enabled again
        c->started_ = true;
        // A component joins the lists for the hooks its type has, once in its life. While disabled
        // it stays there and DispatchUpdate skips it, so it keeps its place.
        for (std::size_t list = 0; list < kFrameLists; ++list)
            if (c->hooks_ & HookBit(kFrameListHooks[list])) joining_[list].push_back(c);
        Guard(*c, "OnStart", [&] { c->OnStart(); });
    }
    // The batch is in start order, so each list takes it in one merge.
    for (std::size_t list = 0; list < kFrameLists; ++list) {
        if (joining_[list].empty()) continue;
        std::vector<Component*>& into = frameLists_[list];
        merged_.clear();
        merged_.reserve(into.size() + joining_[list].size());
        // A component woken early but started late is still placed by its wake number: at equal
        // priority, one woken 4th goes between those woken 1st and 9th.
        std::merge(into.begin(), into.end(), joining_[list].begin(), joining_[list].end(), std::back_inserter(merged_),
                   StartsBefore);
        into.swap(merged_);
    }
}

template <class F>
void World::DispatchUpdate(Hook which, const char* hook, F&& call) {
    // New components join the lists only in the start phase, so indices stay put here.
    const std::vector<Component*>& list = frameLists_[static_cast<std::size_t>(which)];
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Tested at the moment of the call, so a component switched off or destroyed earlier in
        // this pass is not called.
        if (!c->liveEnabled_ || c->destroyed_) continue;
        try {
            call(*c);
        } catch (const std::exception& e) {
            ReportHookFailure(*c, hook, e.what());
        } catch (...) {
            ReportHookFailure(*c, hook, "unknown exception");
        }
    }
}

// At 60 frames per second a step is 11,760,000 ticks. The rate must not be zero, as TicksPerFrame
// divides by it.
void World::StepFrames(int frames, int framesPerSecond) {
    for (int i = 0; i < frames; ++i) Step(TicksPerFrame(framesPerSecond));
}

void World::Step(Ticks realStep) {
    MakeCurrent();
    // While paused the clocks stand still and the passes do not run, but posted work is still
    // carried out.
    if (paused_) {
        queue_.Drain();
        return;
    }
    realStep = std::max<Ticks>(realStep, 0);
    ++time_.frameCount;
    time_.unscaledDeltaTime = realStep;
    time_.unscaledTime += realStep;
    // Rounding a scaled step to whole ticks leaves a fraction, which is carried to the next frame.
    // Steps of 3 ticks at scale 0.5 give 1.5, so delta 2 and carry -0.5, then 1.0, so delta 1 and
    // carry 0: 3 ticks for 6.
    double scaled = static_cast<double>(realStep) * time_.timeScale + time_.scaleCarry;
    Ticks delta = static_cast<Ticks>(std::floor(scaled + 0.5));
    time_.scaleCarry = scaled - static_cast<double>(delta);
    time_.deltaTime = delta;
    time_.time += delta;

    // Posted work comes before the starts, so a component it creates can still start in this
    // frame.
    queue_.Drain();
    RunStarts();

    constexpr int kMaxFixedSteps = 4;
    time_.fixedAccumulator += delta;
    int steps = 0;
    // Scaled time is used up in equal portions and the remainder waits for the next frame.
    // Meanwhile inFixedStep makes Time::deltaTime report the fixed step.
    while (time_.fixedAccumulator >= time_.fixedDeltaTime && steps < kMaxFixedSteps) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        RunPhase(FramePhase::BeforeFixedStep);
        DispatchUpdate(Hook::FixedUpdate, "OnFixedUpdate", [](Component& c) { c.OnFixedUpdate(); });
        RunPhase(FramePhase::AfterFixedStep);
        time_.inFixedStep = false;
        ++steps;
    }
    // With a fixed step of 10 and 73 accumulated, four steps leave 33 and this keeps 3, so one
    // slow frame does not burden the following ones.
    if (steps == kMaxFixedSteps) time_.fixedAccumulator %= time_.fixedDeltaTime; // drop what cannot catch up

    DispatchUpdate(Hook::Update, "OnUpdate", [](Component& c) { c.OnUpdate(); });
    RunPhase(FramePhase::AfterUpdate);
    RunRoutines();
    RunInvokes();
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Animators);
    DispatchUpdate(Hook::LateUpdate, "OnLateUpdate", [](Component& c) { c.OnLateUpdate(); });

    // Comes after the passes that walk the frame lists by index, because Compact shrinks those
    // lists.
    ProcessDestroys();
    ApplySceneChange();
    RunPhase(FramePhase::EndOfFrame);
}

void World::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    // Set before the notices, so a hook asking for the same state again returns at once. Disabled
    // components are told too, provided they were created.
    paused_ = paused;
    MakeCurrent();
    ForEachLive([&](GameObject& o) {
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.created_ && !c.destroyed_) Guard(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
        }
        return false;
    });
    onApplicationPause.Invoke(paused);
}

void World::RequestQuit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    onQuit.Invoke();
}

// ---------------------------------------------------------------- routines

namespace detail {
void BeginWait(RoutineWait& wait) {
    World* world = World::Current();
    if (!world) return;
    const TimeState& t = world->time();
    wait.startFrame = t.frameCount;
    // The start is read from the same clock that WaitOver compares with later. StartRoutine and
    // Step make the owning world current first.
    wait.start = wait.kind == RoutineWait::Kind::RealTime ? t.unscaledTime : t.time;
}
} // namespace detail

void Component::StartRoutine(std::string name, Routine routine) {
    if (!routine.Valid()) return;
    // A refused routine still belongs to the parameter, whose destructor frees the coroutine.
    if (destroyed_ || !enabled_ || !object_->activeInHierarchy()) {
        Log::Warning("routine \"" + name + "\" not started: " + ComponentTypes::NameOf(*this) + " on \"" +
                     gameObject().name() + "\" is inactive");
        return;
    }
    World& w = world();
    // Its waits read the clocks of its own world, whichever world was current.
    World* previous = World::current_;
    World::current_ = &w;
    std::uint32_t slot = w.NewRoutine(*this, std::move(name), routine.Release());
    // Runs at once up to its first wait.
    w.routines_[slot].running = true;
    Routine::Handle h = w.routines_[slot].root;
    h.resume();
    World::RoutineEntry& entry = w.routines_[slot];  // the slots may have grown meanwhile
    entry.running = false;
    if (h.done() && h.promise().error) World::ReportRoutineFailure(entry.owner, h.promise().error);
    if (h.done() || entry.stopped) w.FreeRoutine(slot);
    else w.ScheduleRoutine(slot);
    World::current_ = previous;
}

void Component::StopRoutine(std::string_view name) {
    if (routineCount_ == 0) return;
    World& w = world();
    for (std::uint32_t slot = 0; slot < w.routines_.size(); ++slot) {
        const World::RoutineEntry& r = w.routines_[slot];
        if (r.owner == this && !r.stopped && r.name == name) w.StopRoutineAt(slot);
    }
}

void Component::StopAllRoutines() { world().DropRoutinesOf(*this); }

bool Component::IsRunning(std::string_view name) const {
    if (routineCount_ == 0) return false;
    for (auto& r : world().routines_)
        if (r.owner == this && !r.stopped && r.name == name) return true;
    return false;
}

void World::DropRoutinesOf(Component& c) {
    if (c.routineCount_ == 0) return;
    for (std::uint32_t slot = 0; slot < routines_.size(); ++slot)
        if (routines_[slot].owner == &c && !routines_[slot].stopped) StopRoutineAt(slot);
}

std::uint32_t World::NewRoutine(Component& owner, std::string name, Routine::Handle root) {
    std::uint32_t slot;
    if (freeRoutines_.empty()) {
        slot = static_cast<std::uint32_t>(routines_.size());
        routines_.emplace_back();
    } else {
        slot = freeRoutines_.back();
        freeRoutines_.pop_back();
    }
    // The queues hold each routine once (the heaps also some stopped ones, until swept), so
    // sized here, as routines start, they never grow in a steady frame.
    std::size_t slots = routines_.size();
    if (polledRoutines_.capacity() < slots) polledRoutines_.reserve(2 * slots);
    if (dueRoutines_.capacity() < slots) dueRoutines_.reserve(2 * slots);
    // With 100 slots, a heap with room for fewer than 328 timers is given room for 528, which
    // leaves space for stopped timers until SweepStaleTimers drops them.
    for (auto* heap : {&scaledTimers_, &realTimers_})
        if (heap->capacity() < 2 * slots + 128) heap->reserve(4 * slots + 128);
    RoutineEntry& e = routines_[slot];
    e.owner = &owner;
    e.name = std::move(name);
    e.root = root;
    // Each use of a slot gets a new number. Queue entries store slot and sequence, so one left
    // from an earlier routine does not match the slot's next occupant.
    e.sequence = ++routineSequence_;
    e.running = false;
    e.stopped = false;
    e.timed = false;
    ++owner.routineCount_;
    return slot;
}

void World::StopRoutineAt(std::uint32_t slot) {
    RoutineEntry& e = routines_[slot];
    e.stopped = true;
    if (!e.running) {
        FreeRoutine(slot);
        return;
    }
    // A running routine is freed by whoever resumed it, once it is back; its owner may be
    // gone by then.
    --e.owner->routineCount_;
    e.owner = nullptr;
}

void World::FreeRoutine(std::uint32_t slot) {
    RoutineEntry& e = routines_[slot];
    // An awaited child is held by its caller's coroutine, so destroying the root takes the chain
    // with it.
    if (e.root) e.root.destroy();
    // The timer itself stays in its heap until TakeDueTimers or SweepStaleTimers drops it.
    if (e.timed) ++staleTimers_;
    if (e.owner) --e.owner->routineCount_;
    e = RoutineEntry{};
    freeRoutines_.push_back(slot);
}

namespace {
// The wait being served belongs to the routine at the end of the await chain. A child that has
// ended is passed over.
Routine::Handle Innermost(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child && !h.promise().child.done()) h = h.promise().child;
    return h;
}

bool WaitOver(const RoutineWait& w, const TimeState& t) {
    // A wait does not end in the frame it began, even one of zero length.
    if (t.frameCount <= w.startFrame) return false;
    switch (w.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    // A wait of 0.1 s lasts 70,560,000 ticks and the slack takes off 70, so 70,559,930 elapsed
    // ticks are enough.
    case RoutineWait::Kind::ScaledTime: return t.time - w.start >= WithFloatSlack(w.duration);
    case RoutineWait::Kind::RealTime: return t.unscaledTime - w.start >= WithFloatSlack(w.duration);
    case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
    }
    return true;
}

// Heap order: the earliest due first, then the earliest started.
struct DueLater {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        // The standard heap functions keep the greatest element in front, so a later timer has to
        // rank below an earlier one.
        return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
    }
};

Ticks SaturatingAdd(Ticks a, Ticks b) {
    Ticks sum;
    return __builtin_add_overflow(a, b, &sum) ? (b > 0 ? std::numeric_limits<Ticks>::max() : std::numeric_limits<Ticks>::min())
                                              : sum;
}
} // namespace

void World::ScheduleRoutine(std::uint32_t slot) {
    RoutineEntry& e = routines_[slot];
    const RoutineWait& w = Innermost(e.root).promise().wait;
    Ticks wait = WithFloatSlack(w.duration);
    // Next-frame waits, predicates and waits of zero or less have no due tick to sort by, so they
    // are polled each frame.
    bool timed = (w.kind == RoutineWait::Kind::ScaledTime || w.kind == RoutineWait::Kind::RealTime) && wait > 0;
    e.timed = timed;
    if (!timed) {
        polledRoutines_.push_back({e.sequence, slot});
        return;
    }
    // Its wait cannot be over before start + wait on its clock; it is tested again once due.
    auto& heap = w.kind == RoutineWait::Kind::ScaledTime ? scaledTimers_ : realTimers_;
    heap.push_back({SaturatingAdd(w.start, wait), e.sequence, slot});
    std::push_heap(heap.begin(), heap.end(), DueLater{});
}

void World::TakeDueTimers(std::vector<RoutineTimer>& heap, Ticks now) {
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), DueLater{});
        RoutineTimer timer = heap.back();
        heap.pop_back();
        RoutineEntry& e = routines_[timer.slot];
        // The slot was freed or reused after this timer was pushed, so the timer belongs to no
        // waiting routine.
        if (e.sequence != timer.sequence) {
            --staleTimers_;
            continue;
        }
        e.timed = false;
        dueRoutines_.push_back({timer.sequence, timer.slot});
    }
}

void World::SweepStaleTimers() {
    // Routines stopped while asleep leave their timers behind; once they are the greater part,
    // sweep them out so a long-lived queue of start-and-stop does not grow.
    std::size_t queued = scaledTimers_.size() + realTimers_.size();
    // With 64 stale timers, 128 queued ones are swept and 200 are not, as twice 64 is below 200.
    if (staleTimers_ < 64 || static_cast<std::size_t>(staleTimers_) * 2 < queued) return;
    for (auto* heap : {&scaledTimers_, &realTimers_}) {
        std::erase_if(*heap, [this](const RoutineTimer& t) { return routines_[t.slot].sequence != t.sequence; });
        std::make_heap(heap->begin(), heap->end(), DueLater{});
    }
    staleTimers_ = 0;
}

void World::RunRoutines() {
    // What may be due this frame: every polled routine, and the timers whose tick has come.
    // Routines queued from here on (started, or waiting again) wait for a later frame.
    dueRoutines_.clear();
    dueRoutines_.swap(polledRoutines_);
    TakeDueTimers(scaledTimers_, time_.time);
    TakeDueTimers(realTimers_, time_.unscaledTime);
    SweepStaleTimers();
    // Polled and timed routines come from separate lists. Sorting by sequence resumes them in the
    // order they were started, however they waited.
    auto byStart = [](const RoutineRef& a, const RoutineRef& b) { return a.sequence < b.sequence; };
    if (!std::is_sorted(dueRoutines_.begin(), dueRoutines_.end(), byStart))
        std::sort(dueRoutines_.begin(), dueRoutines_.end(), byStart);

    for (std::size_t k = 0; k < dueRoutines_.size(); ++k) {
        // Copied, since a routine that starts another can make NewRoutine enlarge dueRoutines_ and
        // move its contents.
        const RoutineRef ref = dueRoutines_[k];
        RoutineEntry* entry = &routines_[ref.slot];
        if (entry->sequence != ref.sequence || entry->stopped) continue;  // stopped earlier this frame
        Component* owner = entry->owner;
        if (owner->destroyed_) {  // goes at the end of the frame
            polledRoutines_.push_back(ref);
            continue;
        }
        Routine::Handle innermost = Innermost(entry->root);
        bool over = false;
        try {
            over = WaitOver(innermost.promise().wait, time_);
        } catch (const std::exception& e) {
            ReportHookFailure(*owner, "routine wait", e.what());
            // A failing predicate counts as fulfilled, so the routine moves on instead of
            // reporting the same failure frame after frame.
            over = true;
        }
        if (!over) {
            ScheduleRoutine(ref.slot);
            continue;
        }
        entry->running = true;
        Routine::Handle root = entry->root;
        // When the innermost routine ends, its final awaiter passes control straight to its
        // caller, so the root may be done after this one call.
        innermost.resume();
        entry = &routines_[ref.slot];  // the slots may have grown while the routine ran
        entry->running = false;
        if (root.done()) {
            if (root.promise().error) ReportRoutineFailure(entry->owner, root.promise().error);
            entry->stopped = true;
        }
        if (entry->stopped) FreeRoutine(ref.slot);
        else ScheduleRoutine(ref.slot);
    }
}

// ---------------------------------------------------------------- delayed calls

void Component::Invoke(std::string name, float delay, std::function<void()> call) {
    InvokeRepeating(std::move(name), delay, 0.0f, std::move(call));
}

void Component::InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> call) {
    if (destroyed_ || !call) return;
    World& w = world();
    // A positive period is at least one tick, because RunInvokes reads 0 as a call that does not
    // repeat.
    Ticks periodTicks = period > 0.0f ? std::max<Ticks>(TicksFromFloatSeconds(period), 1) : 0;
    w.invokes_.push_back({this, std::move(name), w.time_.time + WithFloatSlack(std::max<Ticks>(TicksFromFloatSeconds(firstDelay), 0)),
                          periodTicks, std::move(call)});
}

void Component::CancelInvoke(std::string_view name) {
    // Flagged and not erased, since a delayed call may cancel others while RunInvokes is going by
    // index.
    for (auto& e : world().invokes_)
        if (e.owner == this && e.name == name) e.cancelled = true;
}

void Component::CancelInvoke() { world().DropInvokesOf(*this); }

bool Component::IsInvoking(std::string_view name) const {
    for (auto& e : world().invokes_)
        if (e.owner == this && !e.cancelled && e.name == name) return true;
    return false;
}

void World::DropInvokesOf(Component& c) {
    for (auto& e : invokes_)
        if (e.owner == &c) e.cancelled = true;
}

void World::RunInvokes() {
    if (invokes_.empty()) return;
    // Due calls fire in (due time, request order); each at most once a frame. Entries are only
    // appended while calls run, so indices stay good until the sweep at the end.
    dueInvokes_.clear();
    // The list is complete before the first call runs, so a call requested by one of these waits
    // for the next frame even with no delay.
    for (std::size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= time_.time) dueInvokes_.emplace_back(invokes_[i].due, i);
    std::sort(dueInvokes_.begin(), dueInvokes_.end());  // same due time: the earlier request has the lower index
    for (auto [when, index] : dueInvokes_) {
        InvokeEntry& entry = invokes_[index];
        if (entry.cancelled) continue;
        Component* owner = entry.owner;
        if (owner->destroyed_) {
            entry.cancelled = true;
            continue;
        }
        // Moved out before it runs: the call may request others and make invokes_ reallocate,
        // which would move the function while it executes.
        std::function<void()> call = std::move(entry.call);
        const bool repeating = entry.period > 0;
        // Counted from the planned time and not from now, so lateness does not add up. With period
        // 10 and due 10, a frame at 25 fires once and sets 20; the next frame fires again and sets
        // 30.
        if (repeating) entry.due += entry.period;
        else entry.cancelled = true;
        Guard(*owner, "delayed call", call);
        // Entries are only appended meanwhile, so the index still names this one.
        if (repeating) invokes_[index].call = std::move(call);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// ---------------------------------------------------------------- class-level time

namespace {
const TimeState& CurrentTime() {
    // Without a current world the Time getters read this default state, and the setters do
    // nothing.
    static const TimeState none;
    World* w = World::Current();
    return w ? w->time() : none;
}
float Seconds(Ticks t) { return static_cast<float>(SecondsFromTicks(t)); }
} // namespace

float Time::time() { return Seconds(CurrentTime().time); }
float Time::deltaTime() {
    const TimeState& t = CurrentTime();
    return Seconds(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledTime() { return Seconds(CurrentTime().unscaledTime); }
float Time::unscaledDeltaTime() { return Seconds(CurrentTime().unscaledDeltaTime); }
float Time::fixedDeltaTime() { return Seconds(CurrentTime().fixedDeltaTime); }
std::int64_t Time::frameCount() { return CurrentTime().frameCount; }
float Time::timeScale() { return static_cast<float>(CurrentTime().timeScale); }
void Time::SetTimeScale(float scale) {
    if (World* w = World::Current()) w->SetTimeScale(scale);
}
int Time::targetFrameRate() { return CurrentTime().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) {
    if (World* w = World::Current()) w->time().targetFrameRate = fps;
}

} // namespace engine
