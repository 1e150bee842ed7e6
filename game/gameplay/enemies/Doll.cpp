/*
 * Runs the doll's sing, turn and watch cycle as a chain in which each stage starts the next.
 * DollActive starts the song and DollRotateRoutine, whose finished turn opens the watch; the first
 * sighting in Watch starts RemainCheckRoutine, whose finished turn back calls DollActive again.
 * _isCheckKill gates the killing done in the fixed step, and _isRemainCheck keeps the closing
 * countdown single. Nothing starts unless the content check in OnStart passes.
 */
#include "game/gameplay/enemies/Doll.h"

#include "engine/audio/AudioSource.h"
#include "engine/character/CharacterMovement.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/sight/SightDetectSystem.h"
#include "engine/tween/Tween.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/SoundManager.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/SquidHuman.h"

#include <cmath>

void Doll::OnStart() {
    _isReady = ContentHolds();
    if (_isReady) DollActive();
}

// Each Require stands to the left of "&& holds", so it runs even after an earlier failure and all
// the problems are logged in one go.
bool Doll::ContentHolds() const {
    bool holds = ContentCheck::Require(*this, Sign.Get() != nullptr, "no sight detector (Sign)");
    holds = ContentCheck::Require(*this, Source.Get() != nullptr, "no audio source (Source)") && holds;
    holds = ContentCheck::Require(*this, static_cast<bool>(Clip), "no song (Clip)") && holds;
    holds = ContentCheck::Require(*this, Pitchs.size() >= 2, "Pitchs needs a lower and an upper bound") && holds;
    // A negative step could bring the pitch down to 0, and a song over pitch 0 never ends.
    if (Pitchs.size() >= 2)
        holds = ContentCheck::Require(*this, Pitchs[0] >= 0.0f && Pitchs[1] >= 0.0f,
                                      "the pitch steps in Pitchs must not be negative") && holds;
    // Switching the sight off must not switch the doll off with it, or its cycle would stop.
    if (const Zorvath::Framework::SightDetectSystem* sign = Sign.Get()) {
        bool carriesDoll = false;
        // Walks from the doll up through its parents, since switching off an ancestor would switch
        // off the doll too.
        for (const engine::GameObject* o = &gameObject(); o; o = o->parent())
            if (o == &sign->gameObject()) carriesDoll = true;
        holds = ContentCheck::Require(*this, !carriesDoll, "the sight detector (Sign) must be on an object of its own") && holds;
    }
    if (const engine::AudioSource* source = Source.Get())
        holds = ContentCheck::Require(*this, source->pitch > 0.0f, "the start pitch of Source must be above 0") && holds;
    return holds;
}

void Doll::DollActive() {
    // This method is public, so it checks again: Pitchs[1] below may be read only when the content
    // check has found two bounds.
    if (!_isReady) return;
    engine::AudioSource* source = Source.Get();
    if (!source) return;
    HideCallback.Invoke();
    // The step is added to the source's own pitch, so the songs get faster from cycle to cycle.
    source->pitch += engine::Random::Shared().Range(Pitchs[0], Pitchs[1]);
    if (source->pitch > MaxPitch) source->pitch = MaxPitch;
    // A faster song is a shorter one: pitch 1.7 plus a step of 0.2 is capped at 1.8, and a 9 s
    // clip then lasts 5 s.
    TimeRotate = static_cast<float>(Clip.length()) / std::abs(source->pitch);
    if (Quillon::SoundManager* sound = Quillon::SoundManager::Instance()) sound->PlaySoundOneShot(*source, Clip);
    StartRoutine("DollRotateRoutine", DollRotateRoutine());
}

void Doll::Finish() {
    if (engine::AudioSource* source = Source.Get()) source->mute = true;
}

engine::Routine Doll::DollRotateRoutine() {
    co_await engine::WaitSeconds(TimeRotate);
    // The callback holds a handle, not a raw pointer, and checks it, as the doll may be gone when
    // the turn ends. Sight and killing start only here, so nobody dies during the turn.
    engine::Tweens::LocalRotate(transform(), {0.0f, 180.0f, 0.0f}, TurnTime).OnComplete([self = engine::Ref<Doll>(this)] {
        if (Doll* doll = self.Get()) {
            doll->SetSightActive(true);
            doll->_isCheckKill = true;
        }
    });
}

engine::Routine Doll::RemainCheckRoutine() {
    co_await engine::WaitSeconds(WatchTime);
    // Cleared before the turn back starts, so the 0.5 s turn kills nobody although the sight stays
    // on until it ends.
    _isCheckKill = false;
    _isRemainCheck = false;
    engine::Tweens::LocalRotate(transform(), {0.0f, 0.0f, 0.0f}, TurnBackTime).OnComplete([self = engine::Ref<Doll>(this)] {
        if (Doll* doll = self.Get()) {
            doll->SetSightActive(false);
            doll->DollActive();
        }
    });
}

void Doll::OnFixedUpdate() {
    if (_isCheckKill) Watch();
}

void Doll::Watch() {
    const Zorvath::Framework::SightDetectSystem* sign = Sign.Get();
    if (!sign || sign->inSightList().empty()) return;
    // A copy: a kill below may change what the detector lists.
    const std::vector<engine::Ref<engine::GameObject>> seen = sign->inSightList();

    bool avatarInView = false;
    // The avatar is recognised by its CharacterMovement. The flag limits the check to one per
    // step, however many listed objects carry that component.
    for (const auto& entry : seen)
        if (const engine::GameObject* o = entry.Get(); o && o->GetComponent<engine::CharacterMovement>()) avatarInView = true;
    if (avatarInView) {
        SteveController* steve = SteveController::Instance();
        if (steve->IsMoving()) steve->Death();
    }

    for (const auto& entry : seen) {
        engine::GameObject* o = entry.Get();
        SquidHuman* runner = o ? o->GetComponent<SquidHuman>() : nullptr;
        if (!runner) continue;
        runner->Check();
        if (runner->IsDetect()) runner->Death();
    }

    // Only the first sighting of a watch starts the countdown; without the flag, each fixed step
    // with something in view would start another.
    if (!_isRemainCheck) {
        _isRemainCheck = true;
        StartRoutine("RemainCheckRoutine", RemainCheckRoutine());
    }
}

void Doll::SetSightActive(bool active) const {
    if (Zorvath::Framework::SightDetectSystem* sign = Sign.Get()) sign->gameObject().SetActive(active);
}
