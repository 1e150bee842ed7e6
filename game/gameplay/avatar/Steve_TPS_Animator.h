#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"
#include "game/gameplay/avatar/BoneTransform.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

// Chooses the third-person animator set-up each time it is enabled: in the zombie lesson the
// shooter set-up, the shooter's camera follow point, the bone poses and the gun; elsewhere the
// normal set-up. With IsActiveBone the bone poses are applied again every frame.
class Steve_TPS_Animator : public Quillon::MonoBase {
public:
    engine::AnimatorController NormalController;   // optional
    engine::AnimatorController ShooterController;  // optional
    glm::vec3 FollowPosition{0.0f};
    engine::Ref<engine::GameObject> Gun;
    bool IsActiveBone = false;
    std::vector<BoneTransform> BoneList;

    void OnEnabled() override;
    void OnUpdate() override;

private:
    void ApplyBones() const;
    engine::Ref<engine::Animator> _anim;
};
