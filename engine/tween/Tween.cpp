/*
 * Builds tweens and steps them. Each factory wraps the reading and writing of one value in a
 * channel, and Make puts that channel in a state shared by the world's service list and the
 * returned handle. Setters on the handle only change this state. The value moves later, when Step
 * measures how far the tween's clock has gone and Advance turns that into waiting, a start, an
 * eased write or a finish. Finished tweens stay in the list, marked, until the sweep that ends the
 * step.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine {

using detail::TweenChannel;
using detail::TweenState;

namespace {

// One default for all worlds. Make copies it into each new tween, so a change leaves existing
// tweens as they are.
Ease& DefaultEase() {
    static Ease ease = Ease::OutQuad;
    return ease;
}

// A value moved in a straight line, read and written through `Access`.
template <class V, class Access>
class LerpChannel final : public TweenChannel {
public:
    LerpChannel(Access access, V to) : access_(std::move(access)), to_(to) {}
    void Start() override { from_ = access_.Get(); }
    // Progress is not clamped, so back and elastic eases carry the value past its ends.
    void Apply(float p) override { access_.Set(from_ + (to_ - from_) * p); }
    // Writes a stored end rather than a computed one, so no rounding is left in the final value.
    void Finish(bool atEnd) override { access_.Set(atEnd ? to_ : from_); }

private:
    Access access_;
    V from_{};
    V to_;
};

// Through functions the caller gives.
template <class V>
struct FunctionAccess {
    std::function<V()> get;
    std::function<void(V)> set;
    V Get() const { return get(); }
    void Set(V v) const { set(v); }
};

// A transform's own accessors, called directly: the pose tweens are the common ones.
template <glm::vec3 (Transform::*Read)() const, void (Transform::*Write)(glm::vec3)>
struct PoseAccess {
    Transform* transform;  // the tween's target: stepped only while it lives
    glm::vec3 Get() const { return (transform->*Read)(); }
    void Set(glm::vec3 v) const { (transform->*Write)(v); }
};

// Local Euler angles, each axis turning the shorter way from the start value.
class RotationChannel final : public TweenChannel {
public:
    RotationChannel(Transform& t, glm::vec3 to) : transform_(&t), to_(to) {}
    void Start() override {
        from_ = transform_->localEulerAngles();
        glm::vec3 turn = to_ - from_;
        // remainder brings each turn into -180 to 180. From 350 to 10 the difference of -340
        // becomes 20, so the angle runs up to 370 instead of back through 180.
        for (int i = 0; i < 3; ++i) turn[i] = std::remainder(turn[i], 360.0f);
        via_ = from_ + turn;
    }
    void Apply(float p) override { transform_->SetLocalEulerAngles(from_ + (via_ - from_) * p); }
    // Ends on the angles asked for, not on via_, which may be whole turns away (370 for 10).
    void Finish(bool atEnd) override { transform_->SetLocalEulerAngles(atEnd ? to_ : from_); }

private:
    Transform* transform_;  // the tween's target: stepped only while it lives
    glm::vec3 to_;
    glm::vec3 from_{0.0f};
    glm::vec3 via_{0.0f};
};

// Negative, NaN and infinite times count as zero; delays go through here too.
Ticks DurationTicks(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? TicksFromFloatSeconds(seconds) : 0;
}

Tween Make(Component& target, std::unique_ptr<TweenChannel> channel, float duration) {
    auto state = std::make_shared<TweenState>();
    state->world = &target.world();
    state->target = &target;
    state->channel = std::move(channel);
    state->duration = DurationTicks(duration);
    state->ease = DefaultEase();
    // Clock reads the world and realTime, so this comes after the world is set. Time is counted
    // from creation.
    state->lastClock = state->Clock();
    return TweenService::Of(target.world()).Add(std::move(state));
}

template <class V>
Tween MakeLerp(Component& target, std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    return Make(target,
                std::make_unique<LerpChannel<V, FunctionAccess<V>>>(FunctionAccess<V>{std::move(get), std::move(set)}, to),
                duration);
}

template <glm::vec3 (Transform::*Read)() const, void (Transform::*Write)(glm::vec3)>
Tween MakePoseLerp(Transform& t, glm::vec3 to, float duration) {
    using Access = PoseAccess<Read, Write>;
    return Make(t, std::make_unique<LerpChannel<glm::vec3, Access>>(Access{&t}, to), duration);
}

int Index(Axis axis) { return static_cast<int>(axis); }

} // namespace

Ticks TweenState::Clock() const { return realTime ? world->time().unscaledTime : world->time().time; }

// ---------------------------------------------------------------- handle

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (state_ && !state_->started) state_->delay = DurationTicks(seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        // Any negative count means for ever, and zero is raised to one.
        state_->loops = loops < 0 ? -1 : std::max(loops, 1);
        state_->loopType = type;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> done) {
    if (state_) state_->onComplete = std::move(done);
    return *this;
}
Tween& Tween::SetUpdate(bool realTime) {
    if (state_ && state_->realTime != realTime) {
        state_->realTime = realTime;
        // The two clocks can stand far apart. Without a new starting mark, a switch from game time
        // 5 to real time 9 would be taken as 4 passed at the next step.
        state_->lastClock = state_->Clock();
    }
    return *this;
}
Tween& Tween::Pause() {
    if (state_) state_->paused = true;
    return *this;
}
Tween& Tween::Play() {
    if (state_) state_->paused = false;
    return *this;
}
void Tween::Kill() {
    // Only marks the state; the service drops it in its next sweep.
    if (state_) state_->killed = true;
}
bool Tween::IsActive() const { return state_ && !state_->Finished() && state_->target; }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }
bool Tween::IsComplete() const { return state_ && state_->completed; }

// ---------------------------------------------------------------- factories

Tween Tweens::LocalMove(Transform& t, glm::vec3 to, float duration) {
    return MakePoseLerp<&Transform::localPosition, &Transform::SetLocalPosition>(t, to, duration);
}

// Each write reads the position anew and replaces one component, so tweens on different axes of
// one transform can run together.
Tween Tweens::LocalMoveAxis(Transform& t, Axis axis, float to, float duration) {
    int i = Index(axis);
    return MakeLerp<float>(
        t, [&t, i] { return t.localPosition()[i]; },
        [&t, i](float v) {
            glm::vec3 p = t.localPosition();
            p[i] = v;
            t.SetLocalPosition(p);
        },
        to, duration);
}

Tween Tweens::Move(Transform& t, glm::vec3 to, float duration) {
    return MakePoseLerp<&Transform::position, &Transform::SetPosition>(t, to, duration);
}

Tween Tweens::MoveAxis(Transform& t, Axis axis, float to, float duration) {
    int i = Index(axis);
    return MakeLerp<float>(
        t, [&t, i] { return t.position()[i]; },
        [&t, i](float v) {
            glm::vec3 p = t.position();
            p[i] = v;
            t.SetPosition(p);
        },
        to, duration);
}

Tween Tweens::LocalRotate(Transform& t, glm::vec3 toDegrees, float duration) {
    return Make(t, std::make_unique<RotationChannel>(t, toDegrees), duration);
}

Tween Tweens::LocalScale(Transform& t, glm::vec3 to, float duration) {
    return MakePoseLerp<&Transform::localScale, &Transform::SetLocalScale>(t, to, duration);
}

Tween Tweens::Colour(Component& owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, glm::vec4 to,
                     float duration) {
    return MakeLerp<glm::vec4>(owner, std::move(get), std::move(set), to, duration);
}

Tween Tweens::Fade(Component& owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float to,
                   float duration) {
    auto getAlpha = [get] { return get().a; };
    // Both functions need their own copy of get: one reads the start alpha, the other fetches the
    // current colour at each write.
    auto setAlpha = [get, set](float a) {
        glm::vec4 c = get();
        c.a = a;
        set(c);
    };
    return MakeLerp<float>(owner, getAlpha, setAlpha, to, duration);
}

Tween Tweens::Float(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
    return MakeLerp<float>(owner, std::move(get), std::move(set), to, duration);
}

int Tweens::Kill(const Component& target) { return TweenService::Of(target.world()).Kill(target); }
int Tweens::Kill(const GameObject& object) { return TweenService::Of(object.world()).Kill(object); }

void Tweens::SetDefaultEase(Ease ease) { DefaultEase() = ease; }
Ease Tweens::defaultEase() { return DefaultEase(); }

bool Tweens::ApplySettings(const nlohmann::json& settings, std::string& error) {
    // A missing setting is not an error and leaves the default ease alone.
    if (!settings.is_object() || !settings.contains("tweenDefaultEase")) return true;
    const nlohmann::json& v = settings["tweenDefaultEase"];
    // A value that is not a string fails in the same way as an unknown name, and the default
    // changes only on success.
    std::optional<Ease> ease = v.is_string() ? EaseFromName(v.get<std::string>()) : std::nullopt;
    if (!ease) {
        error = "settings.json: \"tweenDefaultEase\" must name an ease such as \"OutQuad\"";
        return false;
    }
    SetDefaultEase(*ease);
    return true;
}

// ---------------------------------------------------------------- stepping

TweenService::TweenService(World& world) : world_(world) {
    hook_ = world.AddPhaseHook(FramePhase::Tweens, [this] { Step(); });
}

TweenService::~TweenService() { world_.RemovePhaseHook(hook_); }

Tween TweenService::Add(std::shared_ptr<TweenState> state) {
    tweens_.push_back(state);
    return Tween(std::move(state));
}

int TweenService::Kill(const Component& target) {
    int killed = 0;
    // Entries are marked, not erased, because a completion may call this while Step is walking the
    // list.
    for (auto& s : tweens_)
        if (!s->Finished() && s->target.Get() == &target) {
            s->killed = true;
            ++killed;
        }
    return killed;
}

int TweenService::Kill(const GameObject& object) {
    int killed = 0;
    for (auto& s : tweens_) {
        // The target may already be gone, so it is checked before its object is asked for.
        Component* c = s->target.Get();
        if (!s->Finished() && c && &c->gameObject() == &object) {
            s->killed = true;
            ++killed;
        }
    }
    return killed;
}

// Paused and delayed tweens count as active.
std::size_t TweenService::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->Finished() && s->target; }));
}

namespace {

// Moves one tween on by dt; true when it has just completed.
bool Advance(TweenState& s, Ticks dt) {
    if (!s.started) {
        // With a delay of 100, 90 waited and a step of 30, the tween starts with 20 already
        // elapsed.
        s.waited += dt;
        if (s.waited < s.delay) return false;
        dt = s.waited - s.delay;  // what passed beyond the delay counts
        s.started = true;
        s.channel->Start();
    }
    s.elapsed += dt;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    // A duration of zero finishes here whatever the loop count, which also keeps the divisions
    // below from dividing by zero.
    if (s.duration <= 0 || (s.loops > 0 && s.elapsed >= s.duration * s.loops)) {
        // A yoyo with an even number of loops ends back at its start value; every other tween ends
        // at its target value.
        s.channel->Finish(!yoyo || s.loops < 0 || s.loops % 2 == 1);
        s.completed = true;
        return true;
    }
    // Whole ticks keep long loops from drifting. With a duration of 100 and 130 elapsed, the cycle
    // is 1 and t is 0.3; a yoyo then eases 0.7, retracing its way out.
    const Ticks cycle = s.elapsed / s.duration;
    const float t = static_cast<float>(static_cast<double>(s.elapsed % s.duration) / static_cast<double>(s.duration));
    const bool backwards = yoyo && cycle % 2 == 1;
    s.channel->Apply(Evaluate(s.ease, backwards ? 1.0f - t : t));
    return false;
}

} // namespace

void TweenService::Step() {
    // Tweens made by completions join this same step, after the others.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        // Held by the list until the sweep below, wherever a completion's new tween moves it.
        TweenState* s = tweens_[i].get();
        // A completion earlier in this step may have killed it.
        if (s->Finished()) continue;
        // Pose and rotation channels hold a plain pointer to the target, so this check must come
        // before Advance touches them.
        Component* target = s->target.Get();
        if (!target) {
            s->killed = true;  // died with its target
            continue;
        }
        const Ticks now = s->Clock();
        const Ticks dt = now - s->lastClock;
        s->lastClock = now;
        // The clock mark has already moved on, so time spent paused is not made up after Play.
        if (s->paused) continue;
        if (Advance(*s, dt) && s->onComplete) {
            // Moved out first, so the function being run stays alive even if it sets a new
            // completion through its handle.
            std::function<void()> done = std::move(s->onComplete);
            World::Guard(*target, "tween completion", done);
        }
    }
    // Erasing waits until the loop is over, as it would shift the entries still to be visited.
    std::erase_if(tweens_, [](const auto& s) { return s->Finished(); });
}

} // namespace engine
