/*
 * Moves a runner towards its finish point and settles its fate when the doll looks. Check either
 * freezes it or sets _isDetect; Death and Finish both set _isDeath, which takes it out of play.
 * Freezing has no flag of its own: an agent speed of exactly 0 is the frozen state, and the doll's
 * HideCallback lifts it through Resume.
 */
#include "game/gameplay/enemies/SquidHuman.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "game/foundation/ContentCheck.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/SoundManager.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/gameplay/lessons/Lesson_SquidGame.h"

void SquidHuman::OnStart() {
    _anim = gameObject().GetComponent<engine::Animator>();
    _agent = gameObject().GetComponent<engine::NavAgent>();
    ContentCheck::Require(*this, _agent.Get() != nullptr, "no navigation agent on the runner");
    ContentCheck::Require(*this, _anim.Get() != nullptr, "no animator on the runner");
    ContentCheck::Require(*this, Box.Get() != nullptr, "no collider (Box)");
    // An authored 3.5 gives a draw between 2.5 and 5.5. The result overwrites Speed, so Reset and
    // Resume give this runner its own pace back. The authored value should stay above 1, because a
    // draw of 0 would read as frozen.
    Speed = engine::Random::Shared().Range(Speed - 1.0f, Speed + 2.0f);
    if (engine::NavAgent* agent = _agent.Get()) agent->speed = Speed;
    Lesson_SquidGame* lesson = Lesson_SquidGame::Instance();
    _pointFinish = lesson->GetFinishPoint();
    if (engine::Animator* anim = _anim.Get()) anim->Play("Run");
    if (::Doll* doll = lesson->Doll.Get())
        doll->HideCallback.Add([self = engine::Ref<SquidHuman>(this)] {
            if (SquidHuman* runner = self.Get()) runner->Resume();
        });
}

void SquidHuman::OnUpdate() {
    if (_isDetect || _isDeath) return;
    engine::NavAgent* agent = _agent.Get();
    engine::Transform* point = _pointFinish.Get();
    if (agent && point) agent->SetDestination(point->position());
}

void SquidHuman::OnOverlapBegin(engine::Collider& other) {
    if (other.gameObject().CompareTag("Finish")) Finish();
}

bool SquidHuman::IsFrozen() const {
    const engine::NavAgent* agent = _agent.Get();
    // The exact comparison works because Check assigns a literal 0.0f to stop the runner.
    return agent && agent->speed == 0.0f;
}

void SquidHuman::Check() {
    // A runner already frozen or caught is skipped, so repeated calls during one watch cannot roll
    // again.
    if (_isDetect || _isDeath || IsFrozen()) return;
    // The roll runs from 0 to 99: 69 freezes the runner, 70 gets it caught.
    if (engine::Random::Shared().Range(0, 100) < FreezeBelow) {
        if (engine::NavAgent* agent = _agent.Get()) agent->speed = 0.0f;
        if (engine::Animator* anim = _anim.Get()) anim->speed = 0.0f;
    } else {
        // Only marks the runner, which also stops OnUpdate from setting destinations; the kill is
        // a separate call to Death.
        _isDetect = true;
    }
}

void SquidHuman::Death() {
    if (_isDeath) return;
    _isDetect = false;
    _isDeath = true;
    if (engine::Animator* anim = _anim.Get()) anim->Play("Die");
    if (engine::NavAgent* agent = _agent.Get()) agent->SetEnabled(false);
    // With its collider off, the body no longer takes part in collisions or overlaps.
    if (engine::BoxCollider* box = Box.Get()) box->SetEnabled(false);
    if (Quillon::SoundManager* sound = Quillon::SoundManager::Instance())
        if (engine::AudioSource* source = Source.Get()) sound->PlaySoundOneShot(*source, Clip);
    Quillon::PoolUtils::Spawn("pool_explosion_squid", transform().position() + glm::vec3(0.0f, 1.0f, 0.0f),
                              glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    SoundUtils::ManDie();
}

void SquidHuman::Finish() {
    // Sharing the death flag makes Check, Death and OnUpdate all skip an arrived runner without a
    // third state.
    _isDeath = true;
    if (engine::Animator* anim = _anim.Get()) anim->Play("Idle");
}

void SquidHuman::Reset() {
    if (engine::NavAgent* agent = _agent.Get()) agent->speed = Speed;
}

void SquidHuman::Resume() {
    // Check stopped the animator as well as the agent, so both need their speed back, or the
    // runner would slide along in a still pose.
    if (engine::Animator* anim = _anim.Get()) anim->speed = 1.0f;
    if (engine::NavAgent* agent = _agent.Get()) agent->speed = Speed;
}
