/*
 * SetViewType is the hub: it switches rigs and refills the cached camera, body, aim point, motor
 * and rigidbody that placement and the getters then use. Death and Reborn set and clear _isDeath
 * and announce themselves through PlayerCallback's events, while immunity runs on a named routine
 * that a new grant replaces. A view change from the settings also passes through Reborn, so it
 * ends at the checkpoint.
 */
#include "game/gameplay/avatar/SteveController.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterMovement.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "game/data/GameModels.h"
#include "game/data/SkinModels.h"
#include "game/data/ZubSave.h"
#include "game/foundation/SoundUtils.h"
#include "game/gameplay/avatar/AvatarInput.h"
#include "game/gameplay/avatar/PlayerCallback.h"

namespace {
engine::WalkingCharacter* FindCharacter(const engine::Ref<engine::GameObject>& rig) {
    engine::GameObject* root = rig.Get();
    return root ? root->GetComponentInChildren<engine::WalkingCharacter>(true) : nullptr;
}

engine::Rigidbody* RigidOn(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
}
} // namespace

void SteveController::OnStart() {
    ThirdPersonCharacter = FindCharacter(ThirdPerson);
    FirstPersonCharacter = FindCharacter(FirstPerson);
    for (engine::WalkingCharacter* c : {ThirdPersonCharacter.Get(), FirstPersonCharacter.Get()})
        if (c) AvatarInput::AssignBindings(*c);
    // Any saved index other than 0 means first person, so a stray 7 still activates a rig.
    SetViewType(ZubSave::GetSettingCameraIndex() != 0 ? static_cast<int>(GameEnum::ViewType::FirstPerson)
                                                      : static_cast<int>(GameEnum::ViewType::ThirdPerson));
    currentPitch_ = PitchSensitive;
    currentYaw_ = YawSensitive;
    // The default checkpoint, so a death before any SetCheckPoint has a place to return to. It
    // refers to the transform and does not copy its position.
    _currentCheckPoint = &transform();
    SetSkin();
}

// Hands the position and facing of the rig being left to the one being entered. A value that is
// neither view leaves both rigs inactive and the cached parts as they were, yet still raises the
// event.
void SteveController::SetViewType(int view) {
    ViewType = static_cast<GameEnum::ViewType>(view);
    if (engine::GameObject* tps = ThirdPerson.Get()) tps->SetActive(false);
    if (engine::GameObject* fps = FirstPerson.Get()) fps->SetActive(false);
    engine::Transform* tpsBody = ThirdPersonBody.Get();
    engine::Transform* fpsBody = FirstPersonBody.Get();
    if (view == static_cast<int>(GameEnum::ViewType::FirstPerson)) {
        if (engine::GameObject* fps = FirstPerson.Get()) {
            fps->SetActive(true);
            // The root takes the position while only the body takes the rotation. First person has
            // its rigidbody on the root, third person on the body.
            if (tpsBody) fps->transform().SetPosition(tpsBody->position());
            if (tpsBody && fpsBody) fpsBody->SetRotation(tpsBody->rotation());
            rigid_ = fps->GetComponent<engine::Rigidbody>();
        } else {
            // Without the reset, placement would go on moving the rigidbody of the rig just
            // switched off.
            rigid_.Reset();
        }
        cam_ = CamFps.Get();
        body_ = fpsBody;
        targetBody_ = TargetBodyFps.Get();
        characterMovement_ = FPSMovement.Get();
    } else if (view == static_cast<int>(GameEnum::ViewType::ThirdPerson)) {
        if (engine::GameObject* tps = ThirdPerson.Get()) tps->SetActive(true);
        if (tpsBody) {
            // This also runs on the first call from OnStart, so a third-person start begins where
            // the scene put the first-person rig.
            if (engine::GameObject* fps = FirstPerson.Get()) tpsBody->SetPosition(fps->transform().position());
            if (fpsBody) tpsBody->SetRotation(fpsBody->rotation());
        }
        cam_ = CamTps.Get();
        body_ = tpsBody;
        targetBody_ = TargetBodyTps.Get();
        characterMovement_ = TPSMovement.Get();
        rigid_ = RigidOn(tpsBody);
    }
    // Raised last, so handlers that read Cam(), Body() or Rigid() already get the new rig's parts.
    PlayerCallback::Instance()->PlayerCameraViewCallback.Invoke(ViewType);
}

void SteveController::SetSkin() {
    if (SkinList.empty()) return;
    const int id = SkinModels::GetData().EquipId;
    // An equipped id past the list keeps the authored material.
    if (id < 0 || static_cast<std::size_t>(id) >= SkinList.size()) return;
    const engine::Material& skin = SkinList[static_cast<std::size_t>(id)];
    if (engine::Renderer* r = BodyThirdPersonRenderer.Get()) r->SetMaterial(skin);
    if (engine::Renderer* r = BodyFirstPersonRenderer.Get()) r->SetMaterial(skin);
}

// A ratio of 0 gives the base factors too, so moving the slider back to the middle restores
// the middle sensitivity.
void SteveController::UpdateSensitivity(float ratio) {
    // Computed from the base and not from the current factor, so repeated calls do not add up.
    // With a base of 2, a ratio of 0.3 gives 2.6 and -0.5 gives 1.
    currentPitch_ = PitchSensitive + PitchSensitive * ratio;
    currentYaw_ = YawSensitive + YawSensitive * ratio;
    // A ratio of -1 would give 0 and freeze the look, and a lower one would invert it; both fall
    // back to 5.
    if (currentPitch_ <= 0.0f) currentPitch_ = 5.0f;
    if (currentYaw_ <= 0.0f) currentYaw_ = 5.0f;
}

void SteveController::UpdateCameraView(int index) {
    // Must come before Reborn, which places whatever rigid_ refers to: the other way round, the
    // rig being left would be moved to the checkpoint.
    SetViewType(index);
    Reborn();
}

void SteveController::Reborn() {
    // Cleared before the event below, so revival handlers already see a living avatar.
    _isDeath = false;
    SetBeginPosition(_currentCheckPoint.Get());
    if (engine::Animator* a = Anim.Get()) a->Play("Grounded");
    PlayerCallback::Instance()->PlayerRebornCallback.Invoke();
    // Only lessons 3 and 4 grant immunity, for four seconds; elsewhere a hit right after revival
    // can kill again.
    if (GameModels::CurrentLessonId == 3 || GameModels::CurrentLessonId == 4) Immortal(4.0f);
}

// Placing the avatar also makes the point its checkpoint. A null point changes nothing, while a
// missing rigidbody skips the move but still records the checkpoint.
void SteveController::SetBeginPosition(engine::Transform* point) {
    if (!point) {
        engine::Log::Warning("SteveController on \"" + gameObject().name() + "\": no point to place the avatar on");
        return;
    }
    if (engine::Rigidbody* rigid = rigid_.Get()) {
        rigid->SetPosition(point->position());
        rigid->SetRotation(point->rotation());
        if (auto* motor = rigid->gameObject().GetComponent<engine::CharacterMovement>()) motor->Halt();
    }
    _currentCheckPoint = point;
}

void SteveController::SetCheckPoint(engine::Transform* point) { _currentCheckPoint = point; }

void SteveController::Death() {
    // One death per life: further hits are ignored until Reborn, so they cost no more hearts.
    if (_isDeath || _isImmortal) return;
    _isDeath = true;
    if (engine::Animator* a = Anim.Get()) a->SetTrigger("Die");
    PlayerCallback::Instance()->PlayerDeathCallback.Invoke();
    SoundUtils::Death();
}

void SteveController::DeathDirect() {
    // Ends immunity first so that it cannot block this death; an avatar already dead still stays
    // as it is.
    _isImmortal = false;
    Death();
}

// Marks the avatar dead with no animation, event or sound, which also makes later Death calls do
// nothing until Reborn.
void SteveController::TheEnd() { _isDeath = true; }

void SteveController::Immortal(float seconds) {
    _isImmortal = true;
    // Stops the older countdown so it cannot cut the new grant short: 4 s granted at 0 and again
    // at 3 lasts until 7, not 4.
    StopRoutine("ImmortalRoutine");
    StartRoutine("ImmortalRoutine", ImmortalRoutine(seconds));
}

engine::Routine SteveController::ImmortalRoutine(float seconds) {
    co_await engine::WaitSeconds(seconds);
    _isImmortal = false;
}

void SteveController::BoosterSpeed() {
    engine::WalkingCharacter* c = nullptr;
    if (ViewType == GameEnum::ViewType::FirstPerson) c = FirstPersonCharacter.Get();
    else if (ViewType == GameEnum::ViewType::ThirdPerson) c = ThirdPersonCharacter.Get();
    // Multiplies the present speed, so two boosts give 2.25 times the first value. The other
    // view's character keeps its own speed.
    if (c) c->maxWalkSpeed *= 1.5f;
}

bool SteveController::IsMoving() const {
    const engine::CharacterMovement* motor = characterMovement_.Get();
    // A speed of 0.13 or less counts as standing still, and so does a missing motor.
    return motor && glm::length(motor->velocity()) > 0.13f;
}

engine::Transform* SteveController::Cam() const { return cam_.Get(); }
engine::Transform* SteveController::Body() const { return body_.Get(); }
engine::Transform* SteveController::TargetBody() const { return targetBody_.Get(); }
engine::Rigidbody* SteveController::Rigid() const { return rigid_.Get(); }
engine::CharacterMovement* SteveController::CharacterMovement() const { return characterMovement_.Get(); }
engine::Transform* SteveController::CurrentCheckPoint() const { return _currentCheckPoint.Get(); }
