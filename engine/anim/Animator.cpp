/*
 * Runs controllers as state machines on game time and writes the resulting poses to transforms.
 * The service's phase hook steps the enabled animators from a copy of its list. A step takes at
 * most one transition, advances the state's clock, fires the events passed and poses last, so an
 * event that changes the state also changes the pose of that frame. Parameter values and bones are
 * addressed by the controller's own indexes, so a controller swap must go through Restart to
 * rebuild both.
 */
#include "engine/anim/Animator.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// currentState() returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoState;
constexpr std::int64_t kMaxLapsPerStep = 64;  // a tiny looping state at a huge step fires no more
} // namespace

// ---------------------------------------------------------------- control

void Animator::OnEnable() {
    AnimatorService::Of(world()).animators_.push_back(this);
    Restart();
}

// A walk in progress keeps its pointer in stepping_; AnimatorService::Step asks
// isActiveAndEnabled() before using it.
void Animator::OnDisable() { std::erase(AnimatorService::Of(world()).animators_, this); }

// While inactive this just stores the controller; OnEnable restarts with it later.
void Animator::SetController(AnimatorController next) {
    controller = std::move(next);
    if (isActiveAndEnabled()) Restart();
}

// Values and state are reset before the controller is looked at, so an animator without one reads
// 0 for its parameters and has no current state. The history and the warnings already given
// survive a restart.
void Animator::Restart() {
    values_.clear();
    state_ = -1;
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters) values_.push_back(p.defaultValue);
    // Reserved whole, so entering states mid-level never grows it.
    history_.reserve(kHistoryLength);
    Bind();
    Enter(controller->defaultState, false);
}

// bones_ runs parallel to the controller's bindings, because tracks refer to them by index. A path
// that finds nothing therefore still gets a bone, with no target, which ApplyPose passes over.
void Animator::Bind() {
    bones_.clear();
    blending_ = false;
    for (const AnimationBinding& binding : controller->bindings) {
        Bone bone;
        GameObject* target = gameObject().Find(binding.path);
        if (!target) {
            // warned_ holds one key per complaint, prefixed by its kind, so a state and a
            // parameter of the same name are reported separately, once each.
            if (warned_.insert("path " + binding.path).second)
                Log::Warning("animator on \"" + gameObject().name() + "\": controller \"" + controller.name() +
                             "\" moves \"" + binding.path + "\", which is not below it");
            bones_.push_back(bone);
            continue;
        }
        Transform& t = target->transform();
        bone.target = &t;
        // A rest pose is recorded at the first meeting and reused by later binds. Reading the
        // transform again after a restart would take a half-played pose for the rest pose.
        auto rest = std::find_if(rests_.begin(), rests_.end(), [&](const auto& r) { return r.first.Get() == &t; });
        if (rest == rests_.end()) {
            rests_.push_back({Ref<Transform>(&t), Pose{t.localPosition(), t.localRotation(), t.localScale()}});
            // push_back may have moved the storage, so the iterator is taken anew.
            rest = rests_.end() - 1;
        }
        bone.rest = rest->second;
        bones_.push_back(bone);
    }
    poses_.reserve(bones_.size());  // sized with the bindings, so the first pose allocates nothing mid-level
}

void Animator::Enter(int state, bool blend) {
    // The fade starts from where the objects stand now, not from the old state's clip, so a change
    // in the middle of another fade causes no jump.
    if (blend && controller->blend > 0) {
        for (Bone& bone : bones_)
            if (Transform* t = bone.target.Get()) bone.from = {t->localPosition(), t->localRotation(), t->localScale()};
        blending_ = true;
    } else {
        blending_ = false;
    }
    state_ = state;
    stateTime_ = 0;
    // The game time up to now belongs to the state being left; without this the new one would
    // start ahead by the time since the last step.
    lastClock_ = world().time().time;
    fresh_ = true;
    const std::string& name = controller->states[static_cast<std::size_t>(state)].name;
    // Once 256 entries are held the list serves as a ring: the oldest entry is overwritten and
    // oldest_ moves on, from 255 back to 0.
    if (history_.size() < kHistoryLength) {
        history_.push_back({name, world().time().time});
    } else {
        history_[oldest_].state = name;  // into the string already there, with no new allocation
        history_[oldest_].time = world().time().time;
        oldest_ = (oldest_ + 1) % kHistoryLength;
    }
}

const std::vector<AnimatorHistoryEntry>& Animator::history() const {
    std::rotate(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(oldest_), history_.end());
    oldest_ = 0;
    return history_;
}

const std::string& Animator::currentState() const {
    return controller && state_ >= 0 ? controller->states[static_cast<std::size_t>(state_)].name : kNoState;
}

void Animator::Play(std::string state) {
    if (!isActiveAndEnabled() || !controller) return;
    int index = controller->FindState(state);
    if (index < 0) {
        if (warned_.insert("state " + state).second)
            Log::Warning("animator on \"" + gameObject().name() + "\": controller \"" + controller.name() +
                         "\" has no state \"" + state + "\"");
        return;
    }
    if (index != state_) Enter(index, true);
}

bool Animator::Set(std::string_view parameter, AnimatorParameter::Type type, double value) {
    if (!isActiveAndEnabled() || !controller) return false;
    int index = controller->FindParameter(parameter);
    // The type must match exactly: setting an int on a float parameter changes nothing and warns.
    if (index < 0 || controller->parameters[static_cast<std::size_t>(index)].type != type) {
        std::string key = "parameter " + std::string(parameter);
        if (warned_.insert(key).second)
            Log::Warning("animator on \"" + gameObject().name() + "\": controller \"" + controller.name() + "\" has no " +
                         (type == AnimatorParameter::Type::Trigger ? "trigger" : "parameter of that type") + " \"" +
                         std::string(parameter) + "\"");
        return false;
    }
    values_[static_cast<std::size_t>(index)] = value;
    return true;
}

void Animator::SetTrigger(std::string trigger) { Set(trigger, AnimatorParameter::Type::Trigger, 1.0); }
void Animator::ResetTrigger(std::string trigger) { Set(trigger, AnimatorParameter::Type::Trigger, 0.0); }
void Animator::SetInteger(std::string parameter, int value) { Set(parameter, AnimatorParameter::Type::Int, value); }
void Animator::SetFloat(std::string parameter, float value) {
    // A NaN or infinite value is dropped and the parameter keeps its old one; NaN would fail both
    // the greater and the less test.
    if (std::isfinite(value)) Set(parameter, AnimatorParameter::Type::Float, value);
}
void Animator::SetBool(std::string parameter, bool value) { Set(parameter, AnimatorParameter::Type::Bool, value ? 1.0 : 0.0); }

// The type is not checked, so GetInteger on a float of 2.7 gives 2. The size test covers a
// controller assigned directly, before Restart has filled values_.
double Animator::Value(std::string_view parameter) const {
    int index = controller ? controller->FindParameter(parameter) : -1;
    return index >= 0 && static_cast<std::size_t>(index) < values_.size() ? values_[static_cast<std::size_t>(index)] : 0.0;
}

int Animator::GetInteger(std::string_view p) const { return static_cast<int>(Value(p)); }
float Animator::GetFloat(std::string_view p) const { return static_cast<float>(Value(p)); }
bool Animator::GetBool(std::string_view p) const { return Value(p) != 0.0; }

// ---------------------------------------------------------------- stepping

bool Animator::Conditions(const AnimatorTransition& t) const {
    using Test = AnimatorCondition::Test;
    if (t.trigger >= 0 && values_[static_cast<std::size_t>(t.trigger)] == 0.0) return false;
    // The clock is read before this step moves it, and it is not wrapped for loops. With a length
    // of 100 ticks, a step from 90 to 110 passes the end, and the next step's test, 110 against
    // 100, lets the transition go.
    if (t.atEnd && stateTime_ < controller->states[static_cast<std::size_t>(state_)].length) return false;
    for (const AnimatorCondition& c : t.conditions) {
        double v = values_[static_cast<std::size_t>(c.parameter)];
        bool holds = false;
        switch (c.test) {
        case Test::Equals: holds = v == c.value; break;
        case Test::NotEquals: holds = v != c.value; break;
        case Test::Greater: holds = v > c.value; break;
        case Test::Less: holds = v < c.value; break;
        case Test::True: holds = v != 0.0; break;
        case Test::False: holds = v == 0.0; break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Step() {
    if (!controller || state_ < 0) return;
    // A state entered at game time T is (t - T) x speed into its clip at game time t.
    const Ticks now = world().time().time;
    // A negative or non-finite speed stops the clock, so a state never runs backwards. At 0.5,
    // 1000 ticks of game time count as 500.
    const float rate = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
    // At the usual speed of 1 the scaled ticks are the ticks themselves, with no rounding to do.
    Ticks dt = rate == 1.0f ? now - lastClock_
                            : static_cast<Ticks>(std::llround(static_cast<double>(now - lastClock_) * rate));
    lastClock_ = now;
    for (const AnimatorTransition& t : controller->transitions) {
        // A negative "from" matches whatever state is current, except the transition's own target,
        // which would otherwise be entered again on each step while its conditions hold. A
        // transition with a named "from" may lead back to the same state and restart it.
        if (t.from >= 0 ? t.from != state_ : t.to == state_) continue;
        if (!Conditions(t)) continue;
        // Just the trigger of the transition taken is cleared; other triggers stay set for later
        // steps.
        if (t.trigger >= 0) values_[static_cast<std::size_t>(t.trigger)] = 0.0;  // used up
        Enter(t.to, true);
        // The new state is posed and its events tested at time 0, and one transition per step is
        // the limit.
        dt = 0;
        break;
    }
    const Ticks from = stateTime_;
    const bool inclusive = fresh_;
    stateTime_ += dt;
    fresh_ = false;
    FireEvents(from, stateTime_, inclusive);
    if (isActiveAndEnabled() && controller && state_ >= 0) ApplyPose();
}

void Animator::ApplyPose() {
    if (bones_.empty()) return;
    const AnimatorControllerData& c = *controller;
    const AnimatorState& s = c.states[static_cast<std::size_t>(state_)];
    Ticks at = stateTime_;
    // With a length of 100, time 250 is 50 in a looping state and stays at 100 in another. A
    // length of 0 must not reach the modulo.
    if (s.length > 0) at = s.loop ? at % s.length : std::min(at, s.length);
    std::vector<Pose>& poses = poses_;
    poses.clear();
    // Starting from rest is what brings back the channels this state has no track for.
    for (const Bone& bone : bones_) poses.push_back(bone.rest);
    for (const AnimationTrack& track : s.tracks) {
        Pose& pose = poses[static_cast<std::size_t>(track.binding)];
        const glm::vec3 v = track.Sample(at);
        switch (track.channel) {
        case AnimationChannel::Position: pose.position = v; break;
        case AnimationChannel::Rotation: pose.rotation = Transform::FromEuler(v); break;
        case AnimationChannel::Scale: pose.scale = v; break;
        }
    }
    float alpha = 1.0f;
    if (blending_) {
        // The fade runs on the state's clock, so speed scales it too: with a blend of 0.15 s,
        // state time 0.06 s gives 0.4.
        alpha = c.blend > 0 ? static_cast<float>(static_cast<double>(stateTime_) / static_cast<double>(c.blend)) : 1.0f;
        if (alpha >= 1.0f) {
            alpha = 1.0f;
            blending_ = false;
        }
    }
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        Transform* t = bones_[i].target.Get();
        if (!t) continue;
        const AnimationBinding& binding = c.bindings[i];
        Pose pose = poses[i];
        if (alpha < 1.0f) {
            const Pose& from = bones_[i].from;
            pose.position = glm::mix(from.position, pose.position, alpha);
            pose.rotation = glm::slerp(from.rotation, pose.rotation, alpha);
            pose.scale = glm::mix(from.scale, pose.scale, alpha);
        }
        // The flags cover the tracks of all the controller's states. A channel that none of them
        // moves is not written, so other code may set it freely.
        if (binding.channels[static_cast<int>(AnimationChannel::Position)]) t->SetLocalPosition(pose.position);
        if (binding.channels[static_cast<int>(AnimationChannel::Rotation)]) t->SetLocalRotation(pose.rotation);
        if (binding.channels[static_cast<int>(AnimationChannel::Scale)]) t->SetLocalScale(pose.scale);
    }
}

void Animator::FireEvents(Ticks from, Ticks to, bool inclusiveStart) {
    const int state = state_;
    const AnimatorState& s = controller->states[static_cast<std::size_t>(state)];
    if (s.events.empty()) return;
    // The span is open at its start, so an event at 100 fires in the step from 50 to 100 and not
    // again in the one from 100 to 150. A freshly entered state includes its start.
    auto due = [&](Ticks at) { return (at > from || (inclusiveStart && at == from)) && at <= to; };
    if (!s.loop || s.length <= 0) {
        for (const AnimationEvent& e : s.events) {
            if (!due(e.time)) continue;
            Fire(e);
            if (!isActiveAndEnabled() || state_ != state) return;  // an event may end or leave the state
        }
        return;
    }
    // With a length of 100, a step from 250 to 450 covers laps 2 to 4; an event at 30 falls at
    // 230, 330 and 430, and the last two are due.
    std::int64_t firstLap = from / s.length;
    std::int64_t lastLap = std::min(to / s.length, firstLap + kMaxLapsPerStep);
    for (std::int64_t lap = firstLap; lap <= lastLap; ++lap)
        for (const AnimationEvent& e : s.events) {
            // An event at the very end of a loop is the same moment as the next lap's start.
            if (e.time == s.length && lap < lastLap) continue;
            if (!due(lap * s.length + e.time)) continue;
            Fire(e);
            if (!isActiveAndEnabled() || state_ != state) return;
        }
}

void Animator::Fire(const AnimationEvent& event) {
    bool heard = false;
    const auto& components = gameObject().components();
    // Walked by index with the size read anew, since an operation may add components and move the
    // list's storage.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (c.IsDestroyed()) continue;
        const TypeInfo* type = TypeRegistry::Get().Find(c);
        if (!type || !type->FindOperation(event.operation)) continue;
        heard = true;
        CallOperation(c, event.operation, event.argument);
    }
    if (!heard && warned_.insert("event " + event.operation).second)
        Log::Warning("animation event \"" + event.operation + "\" of \"" + currentState() + "\" on \"" +
                     gameObject().name() + "\" has no receiver");
}

AnimatorService::AnimatorService(World& world) : world_(world) {
    hook_ = world.AddPhaseHook(FramePhase::Animators, [this] { Step(); });
}

// The hook captures this service, so it must be gone before the service is.
AnimatorService::~AnimatorService() { world_.RemovePhaseHook(hook_); }

void AnimatorService::Step() {
    // Events may enable, disable or destroy animators; each is stepped only while it runs.
    stepping_.assign(animators_.begin(), animators_.end());
    for (Animator* a : stepping_)
        if (a->isActiveAndEnabled()) a->Step();
}

// The animator is itself a component of the object its events call, so an event naming "Play" can
// change its own animator's state.
void RegisterAnimTypes() {
    RegisterComponent<Animator>("engine.Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

} // namespace engine
