#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;
struct Contact;

// Hooks the world calls only on component types that override them (see OverriddenHooks).
enum class Hook : std::uint8_t {
    Update,
    LateUpdate,
    FixedUpdate,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    ContactBegin,
    ContactEnd,
};
using HookSet = std::uint32_t;
inline constexpr int kHookCount = 8;
inline constexpr HookSet kAllHooks = (HookSet{1} << kHookCount) - 1;
constexpr HookSet HookBit(Hook hook) { return HookSet{1} << static_cast<int>(hook); }

// Base of every component. The world calls the hooks at the moments the engine contract
// gives; each call is guarded, so an exception is logged with the type and hook and the
// frame goes on. Components are owned by their object; keep Ref<T> handles, not pointers.
class Component : public Handled {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *object_; }
    Transform& transform() const { return *transform_; }
    World& world() const { return *ownerWorld_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy, and not destroyed.
    bool isActiveAndEnabled() const { return liveEnabled_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    int executionPriority() const { return priority_; }
    // False when the type leaves this hook as it is here, so calling it would do nothing.
    bool Overrides(Hook hook) const { return (hooks_ & HookBit(hook)) != 0; }
    std::uint64_t wakeSequence() const { return wakeSequence_; }

    // Timed routines, owned by this component. They end when it is disabled, its object
    // deactivated or destroyed, and a later enable does not resume them.
    void StartRoutine(std::string name, Routine routine);
    void StartRoutine(Routine routine) { StartRoutine(std::string(), std::move(routine)); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRunning(std::string_view name) const;

    // Delayed calls in scaled time, dropped with the component. Seconds are read as the
    // decimal they were written as.
    void Invoke(std::string name, float delay, std::function<void()> call);
    void InvokeRepeating(std::string name, float firstDelay, float period, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Hooks.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* object_ = nullptr;
    Transform* transform_ = nullptr;  // its object's, kept here so a move needs no trip through the object
    World* ownerWorld_ = nullptr;     // likewise; an object never changes worlds
    std::uint64_t wakeSequence_ = 0;
    int priority_ = 0;
    HookSet hooks_ = kAllHooks;  // settled when it wakes
    std::uint32_t routineCount_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool liveEnabled_ = false;  // the last enabled state the hooks were told
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool tornDown_ = false;     // its destroy hooks have run
};

} // namespace engine
