#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Ticks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine::detail {

// What a tween animates: read the start value, write an eased progress, write an end exactly.
class TweenChannel {
public:
    virtual ~TweenChannel() = default;
    virtual void Start() = 0;
    virtual void Apply(float progress) = 0;
    virtual void Finish(bool atEnd) = 0;  // false: back at the start value (a yoyo's last leg)
};

struct TweenState {
    World* world = nullptr;
    Ref<Component> target;
    std::unique_ptr<TweenChannel> channel;
    Ticks duration = 0;
    Ticks delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool paused = false;
    bool started = false;
    bool completed = false;
    bool killed = false;
    Ticks lastClock = 0;  // the clock at the previous step (or at creation)
    Ticks waited = 0;     // delay passed so far
    Ticks elapsed = 0;    // time since the start, all loops together
    std::function<void()> onComplete;

    Ticks Clock() const;
    bool Finished() const { return completed || killed; }
};

} // namespace engine::detail
