#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"

#include <glm/gtc/quaternion.hpp>

#include <set>
#include <string>
#include <vector>

namespace engine {

struct AnimatorHistoryEntry {
    std::string state;
    Ticks time;  // game time of the entry
};

// Plays a controller's states on game time × speed, in the frame's animator phase: first the
// first transition (in file order) whose trigger, conditions and end test hold, then the
// state's clock moves on and the events it passes call their operation on every component of
// the object that has it. A state's clock starts when it is entered: one entered during a
// frame (by Play or a transition) moves from the next step on, and its events at 0 fire in
// that frame's phase. Enabling starts at the default state with default parameters. Calls
// while inactive or disabled do nothing.
//
// After the clock, the state's tracks pose the objects below the animator's at the state's
// time (looping states wrap it); channels that a state leaves alone go back to their rest
// pose, the pose the object had when this animator first met it. A change of state (a
// transition or Play, not the start at enabling) cross-fades from the pose of the moment over
// the controller's blend time. A path with no object behind it is skipped, with one warning.
class Animator : public Component {
public:
    AnimatorController controller;
    float speed = 1.0f;

    // Goes to the state at once, from its start; nothing when already in it.
    void Play(std::string state);
    void SetTrigger(std::string trigger);
    void ResetTrigger(std::string trigger);
    void SetInteger(std::string parameter, int value);
    void SetFloat(std::string parameter, float value);
    void SetBool(std::string parameter, bool value);
    int GetInteger(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;
    bool GetBool(std::string_view parameter) const;
    // Swaps the controller (also while inactive), starting over at its default state.
    void SetController(AnimatorController next);

    const std::string& currentState() const;
    double stateTime() const { return SecondsFromTicks(stateTime_); }
    // The states entered, oldest first (the last 256).
    const std::vector<AnimatorHistoryEntry>& history() const { return history_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimatorService;
    static constexpr std::size_t kHistoryLength = 256;

    struct Pose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
    };
    struct Bone {
        Ref<Transform> target;
        Pose rest;
        Pose from;  // where the cross-fade starts
    };

    void Restart();
    void Enter(int state, bool blend);
    void Bind();
    void ApplyPose();
    bool Conditions(const AnimatorTransition& t) const;
    void Step();
    void FireEvents(Ticks from, Ticks to, bool inclusiveStart);
    void Fire(const AnimationEvent& event);
    bool Set(std::string_view parameter, AnimatorParameter::Type type, double value);
    double Value(std::string_view parameter) const;

    int state_ = -1;
    Ticks stateTime_ = 0;
    Ticks lastClock_ = 0;  // game time of the last step or entry
    bool fresh_ = false;  // the state has not moved yet: events at its very start are due
    std::vector<double> values_;  // by parameter; triggers 1 while set
    std::vector<AnimatorHistoryEntry> history_;
    std::vector<Bone> bones_;  // by the controller's bindings
    std::vector<std::pair<Ref<Transform>, Pose>> rests_;  // every object met, as it stood then
    std::vector<Pose> poses_;  // this step's target poses, kept to spare an allocation
    bool blending_ = false;
    std::set<std::string, std::less<>> warned_;
};

// One world's enabled animators, stepped in FramePhase::Animators.
class AnimatorService : public WorldService {
public:
    explicit AnimatorService(World& world);
    ~AnimatorService() override;
    static AnimatorService& Of(World& world) { return world.Service<AnimatorService>(); }

private:
    friend class Animator;
    void Step();

    World& world_;
    int hook_;
    std::vector<Animator*> animators_;
    std::vector<Animator*> stepping_;  // the walk's copy, reused so a frame allocates nothing
};

// Registers every component type of this library with the content registry.
void RegisterAnimTypes();

} // namespace engine
