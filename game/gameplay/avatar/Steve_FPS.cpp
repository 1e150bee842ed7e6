/*
 * Drives the hand tween and the footstep routine from the character's moving notices. OnEnabled
 * makes the tween and subscribes under separate flags, so whichever lacked its object is tried
 * again at the next enabling.
 */
#include "game/gameplay/avatar/Steve_FPS.h"

#include "engine/character/WalkingCharacter.h"
#include "engine/core/Transform.h"
#include "game/foundation/SoundUtils.h"

void Steve_FPS::OnEnabled() {
    if (!tweenMade_) {
        if (engine::Transform* hand = Hand.Get()) {
            tweenMade_ = true;
            _tween = engine::Tweens::LocalMove(*hand, HandMovePosition, 0.2f)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopType::Yoyo);
            // Left paused, so the hand rests until the first moving notice.
            _tween.Pause();
        }
    }
    engine::WalkingCharacter* c = Character.Get();
    if (subscribed_ || !c) return;
    subscribed_ = true;
    c->MovingCallback.Add([self = engine::Ref<Steve_FPS>(this)](bool moving) {
        if (Steve_FPS* fps = self.Get()) fps->OnMoving(moving);
    });
    c->onLanded.Add(&SoundUtils::FootStep);
    c->onJumped.Add(&SoundUtils::FootStep);
}

void Steve_FPS::OnDisabled() {
    _isFootStep = false;
    _tween.Pause();
}

void Steve_FPS::OnMoving(bool moving) {
    if (moving) {
        _tween.Play();
        // Repeated notices of movement leave the running rhythm alone; without the flag each one
        // would start the routine anew.
        if (!_isFootStep) {
            _isFootStep = true;
            StartRoutine("FootStepRoutine", FootStepRoutine());
        }
    } else {
        _tween.Pause();
        if (_isFootStep) {
            _isFootStep = false;
            StopRoutine("FootStepRoutine");
        }
    }
}

engine::Routine Steve_FPS::FootStepRoutine() {
    // Cues fall at 0.01, 0.2935 and 0.8595 s, and the next round begins at 0.8695, so the third
    // cue and the following first are only 0.01 s apart.
    co_await engine::WaitSeconds(0.01f);
    for (;;) {
        SoundUtils::FootStep();
        co_await engine::WaitSeconds(0.2835f);
        SoundUtils::FootStep();
        co_await engine::WaitSeconds(0.566f);
        SoundUtils::FootStep();
        co_await engine::WaitSeconds(0.01f);
    }
}
