/*
 * Dresses the third-person rig for the current lesson when it is enabled, then keeps its bone
 * poses in place each frame. The lesson is read only in OnEnabled, so a change of lesson shows at
 * the next enabling.
 */
#include "game/gameplay/avatar/Steve_TPS_Animator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/data/GameModels.h"
#include "game/gameplay/avatar/SteveController.h"

namespace {
constexpr int kZombieLesson = 4;
}

void Steve_TPS_Animator::OnEnabled() {
    _anim = gameObject().GetComponent<engine::Animator>();
    engine::Animator* anim = _anim.Get();
    if (GameModels::CurrentLessonId == kZombieLesson) {
        // Without an animator or a shooter controller, the current controller stays and the other
        // steps still run.
        if (anim && ShooterController) anim->SetController(ShooterController);
        if (engine::Transform* follow = SteveController::Instance()->CameraFollowPoint.Get()) follow->SetLocalPosition(FollowPosition);
        if (IsActiveBone) ApplyBones();
        if (engine::GameObject* gun = Gun.Get()) gun->SetActive(true);
    } else {
        if (anim && NormalController) anim->SetController(NormalController);
    }
}

void Steve_TPS_Animator::OnUpdate() {
    if (IsActiveBone) ApplyBones();
}

void Steve_TPS_Animator::ApplyBones() const {
    for (const BoneTransform& bone : BoneList) bone.Apply();
}
