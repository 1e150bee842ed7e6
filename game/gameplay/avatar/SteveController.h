#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"
#include "game/data/GameEnum.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class Animator;
class CharacterMovement;
class GameObject;
class Renderer;
class Rigidbody;
class Transform;
class WalkingCharacter;
} // namespace engine

class Monster;

// The one playable avatar of a level: the active variant's controller, reached by every other
// part of the game through Instance(). It owns two rigs of the avatar, third and first person,
// and activates one at a time; it keeps the look factors the look hook reads, the checkpoint,
// death, revival, immunity, the hero skin and the build's input source.
//
// Before its first frame it finds both walking characters among its children, picks the view
// from the saved camera setting, sets the look factors to their bases, makes its own transform
// the checkpoint and dresses the body in the equipped skin. Event hubs run before it and level
// roots that place the avatar after it (execution priorities).
//
// A rig's rigidbody (`Rigid`) is the Rigidbody on the object that carries the rig's character
// controller: placing the avatar sets its position and rotation and halts that object's motor,
// so a placed or revived avatar starts from rest.
//
// The scene gives both rigs with their bodies, cameras, aim points, motors and renderers, the
// follow point, the base look factors, the animator (trigger "Die", state "Grounded"), the
// input source and one skin material per hero skin id. A part it failed to give is skipped.
class SteveController : public Quillon::SingletonGame<SteveController> {
public:
    GameEnum::ControllerType ControllerType = GameEnum::ControllerType::Mobile;
    GameEnum::ViewType ViewType = GameEnum::ViewType::ThirdPerson;
    engine::Ref<engine::GameObject> ThirdPerson;
    engine::Ref<engine::Transform> ThirdPersonBody;
    engine::Ref<engine::GameObject> FirstPerson;
    engine::Ref<engine::Transform> FirstPersonBody;
    float PitchSensitive = 1.0f;
    float YawSensitive = 1.0f;
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::Transform> CamTps;
    engine::Ref<engine::Transform> CamFps;
    engine::Ref<engine::Transform> TargetBodyTps;
    engine::Ref<engine::Transform> TargetBodyFps;
    engine::Ref<::Monster> Monster;
    engine::Ref<engine::CharacterMovement> TPSMovement;
    engine::Ref<engine::CharacterMovement> FPSMovement;
    engine::Ref<engine::Transform> CameraFollowPoint;
    engine::Ref<engine::Renderer> BodyThirdPersonRenderer;  // optional
    engine::Ref<engine::Renderer> BodyFirstPersonRenderer;  // optional
    std::vector<engine::Material> SkinList;                 // by hero skin id
    engine::Ref<engine::WalkingCharacter> ThirdPersonCharacter;  // found before the first frame
    engine::Ref<engine::WalkingCharacter> FirstPersonCharacter;

    void OnStart() override;

    void SetViewType(int view);
    void SetSkin();
    void UpdateSensitivity(float ratio);
    void UpdateCameraView(int index);
    void Reborn();
    void SetBeginPosition(engine::Transform* point);
    void SetCheckPoint(engine::Transform* point);
    void Death();
    void DeathDirect();
    void TheEnd();
    void Immortal(float seconds);
    void BoosterSpeed();
    engine::Routine ImmortalRoutine(float seconds);

    bool IsMoving() const;
    bool IsDeath() const { return _isDeath; }
    bool IsImmortal() const { return _isImmortal; }
    bool IsMobile() const { return ControllerType == GameEnum::ControllerType::Mobile; }
    bool IsKeyboard() const { return ControllerType == GameEnum::ControllerType::Keyboard; }
    bool IsBlueStack() const { return ControllerType == GameEnum::ControllerType::BlueStack; }
    float CurrentPitch() const { return currentPitch_; }
    float CurrentYaw() const { return currentYaw_; }
    engine::Transform* Cam() const;
    engine::Transform* Body() const;
    engine::Transform* TargetBody() const;
    engine::Rigidbody* Rigid() const;
    engine::CharacterMovement* CharacterMovement() const;
    engine::Transform* CurrentCheckPoint() const;

private:
    float currentPitch_ = 1.0f;
    float currentYaw_ = 1.0f;
    engine::Ref<engine::Transform> cam_;
    engine::Ref<engine::Transform> body_;
    engine::Ref<engine::Transform> targetBody_;
    engine::Ref<engine::Rigidbody> rigid_;
    engine::Ref<engine::CharacterMovement> characterMovement_;
    engine::Ref<engine::Transform> _currentCheckPoint;
    bool _isDeath = false;
    bool _isImmortal = false;
};
