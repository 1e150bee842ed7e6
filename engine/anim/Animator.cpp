#include "engine/anim/Animator.h"

#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
const std::string kNoState;
constexpr std::int64_t kMaxLapsPerStep = 64;  // a tiny looping state at a huge step fires no more
} // namespace

// ---------------------------------------------------------------- control

void Animator::OnEnable() {
    AnimatorService::Of(world()).animators_.push_back(this);
    Restart();
}

void Animator::OnDisable() { std::erase(AnimatorService::Of(world()).animators_, this); }

void Animator::SetController(AnimatorController next) {
    controller = std::move(next);
    if (isActiveAndEnabled()) Restart();
}

void Animator::Restart() {
    values_.clear();
    state_ = -1;
    if (!controller) return;
    for (const AnimatorParameter& p : controller->parameters) values_.push_back(p.defaultValue);
    Enter(controller->defaultState);
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0;
    lastClock_ = world().time().time;
    fresh_ = true;
    if (history_.size() == kHistoryLength) history_.erase(history_.begin());
    history_.push_back({controller->states[static_cast<std::size_t>(state)].name, world().time().time});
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
    if (index != state_) Enter(index);
}

bool Animator::Set(std::string_view parameter, AnimatorParameter::Type type, double value) {
    if (!isActiveAndEnabled() || !controller) return false;
    int index = controller->FindParameter(parameter);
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
    if (std::isfinite(value)) Set(parameter, AnimatorParameter::Type::Float, value);
}
void Animator::SetBool(std::string parameter, bool value) { Set(parameter, AnimatorParameter::Type::Bool, value ? 1.0 : 0.0); }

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
    const float rate = std::isfinite(speed) ? std::max(speed, 0.0f) : 0.0f;
    Ticks dt = static_cast<Ticks>(std::llround(static_cast<double>(now - lastClock_) * rate));
    lastClock_ = now;
    for (const AnimatorTransition& t : controller->transitions) {
        if (t.from >= 0 ? t.from != state_ : t.to == state_) continue;
        if (!Conditions(t)) continue;
        if (t.trigger >= 0) values_[static_cast<std::size_t>(t.trigger)] = 0.0;  // used up
        Enter(t.to);
        dt = 0;
        break;
    }
    const Ticks from = stateTime_;
    const bool inclusive = fresh_;
    stateTime_ += dt;
    fresh_ = false;
    FireEvents(from, stateTime_, inclusive);
}

void Animator::FireEvents(Ticks from, Ticks to, bool inclusiveStart) {
    const int state = state_;
    const AnimatorState& s = controller->states[static_cast<std::size_t>(state)];
    if (s.events.empty()) return;
    auto due = [&](Ticks at) { return (at > from || (inclusiveStart && at == from)) && at <= to; };
    if (!s.loop || s.length <= 0) {
        for (const AnimationEvent& e : s.events) {
            if (!due(e.time)) continue;
            Fire(e);
            if (!isActiveAndEnabled() || state_ != state) return;  // an event may end or leave the state
        }
        return;
    }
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

AnimatorService::~AnimatorService() { world_.RemovePhaseHook(hook_); }

void AnimatorService::Step() {
    // Events may enable, disable or destroy animators; each is stepped only while it runs.
    for (Animator* a : std::vector<Animator*>(animators_))
        if (a->isActiveAndEnabled()) a->Step();
}

void RegisterAnimTypes() {
    RegisterComponent<Animator>("engine.Animator")
        .Field("controller", &Animator::controller)
        .Field("speed", &Animator::speed)
        .Operation("Play", &Animator::Play)
        .Operation("SetTrigger", &Animator::SetTrigger);
}

} // namespace engine
