#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ticks.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Transform;

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

namespace detail {
struct TweenState;
}

// A handle on a running tween, with fluent settings:
//   Tweens::LocalScale(t, glm::vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete(&Done);
// Settings take effect from the next tween step; a handle outlives its tween harmlessly.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);  // before the start; ignored once started
    // Plays `loops` times (-1: for ever); Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(std::function<void()> done);
    // Real (unscaled) time instead of game time.
    Tween& SetUpdate(bool realTime);
    Tween& Pause();
    Tween& Play();
    // Stops it where it is; its completion does not run.
    void Kill();

    // Neither completed, killed, nor dead with its target.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;

private:
    std::shared_ptr<detail::TweenState> state_;
};

// Tween factories. A tween's target is the component it animates (the transform, or the
// owner of the setter); it keeps running while the target is inactive and dies, without
// completing, with it. The start value is read when the tween starts (after its delay), the
// last step writes the end value exactly, the completion runs once (a zero duration
// completes at its first step), and tweens of one property write in creation order. Tweens
// step in the frame's tween phase; one made in a frame takes its first step in that frame's
// phase, with no time passed.
class Tweens {
public:
    static Tween LocalMove(Transform& target, glm::vec3 to, float duration);
    static Tween LocalMoveAxis(Transform& target, Axis axis, float to, float duration);
    static Tween Move(Transform& target, glm::vec3 to, float duration);
    static Tween MoveAxis(Transform& target, Axis axis, float to, float duration);
    // Local Euler angles in degrees, each axis by its shorter way round.
    static Tween LocalRotate(Transform& target, glm::vec3 toDegrees, float duration);
    static Tween LocalScale(Transform& target, glm::vec3 to, float duration);
    static Tween LocalScale(Transform& target, float to, float duration) { return LocalScale(target, glm::vec3(to), duration); }
    static Tween Colour(Component& owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set,
                        glm::vec4 to, float duration);
    // Only the alpha of a colour; the other channels are read anew at every step.
    static Tween Fade(Component& owner, std::function<glm::vec4()> get, std::function<void(glm::vec4)> set, float to,
                      float duration);
    static Tween Float(Component& owner, std::function<float()> get, std::function<void(float)> set, float to,
                       float duration);

    // Kills, without completing, every tween whose target is this component, or any
    // component of this object. Gives how many.
    static int Kill(const Component& target);
    static int Kill(const GameObject& object);

    // The ease of tweens made without SetEase (OutQuad until set).
    static void SetDefaultEase(Ease ease);
    static Ease defaultEase();
    // Reads an optional "tweenDefaultEase" (an ease name) from the settings object; false
    // with the reason in error when it is present but not an ease.
    static bool ApplySettings(const nlohmann::json& settings, std::string& error);
};

// One world's tweens, stepped in FramePhase::Tweens.
class TweenService : public WorldService {
public:
    explicit TweenService(World& world);
    ~TweenService() override;
    static TweenService& Of(World& world) { return world.Service<TweenService>(); }

    Tween Add(std::shared_ptr<detail::TweenState> state);
    int Kill(const Component& target);
    int Kill(const GameObject& object);
    std::size_t activeCount() const;

private:
    void Step();

    World& world_;
    int hook_;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;  // in creation order
};

} // namespace engine
