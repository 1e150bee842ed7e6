/*
 * Binds the avatar's components to the names the content loader knows them by. Each registration
 * gives a type's name, in some cases a priority, and then chains Field for data members and
 * Operation for methods through member pointers. The strings match the C++ names letter for
 * letter, but nothing ties them together: renaming a member leaves its string as it was, and
 * changing a string breaks content that still uses the old one. The last step installs the input
 * hooks.
 */
#include "game/gameplay/avatar/AvatarTypes.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterMovement.h"
#include "engine/character/CharacterTypes.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/RenderComponents.h"
#include "game/gameplay/avatar/AvatarInput.h"
#include "game/gameplay/avatar/CannonController.h"
#include "game/gameplay/avatar/CannonShoot.h"
#include "game/gameplay/avatar/GameHandle.h"
#include "game/gameplay/avatar/LessonManager.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/avatar/PlayerCallback.h"
#include "game/gameplay/avatar/PlayerController.h"
#include "game/gameplay/avatar/SettingCallback.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/avatar/SteveSkin.h"
#include "game/gameplay/avatar/Steve_FPS.h"
#include "game/gameplay/avatar/Steve_FPS_Animator.h"
#include "game/gameplay/avatar/Steve_TPS.h"
#include "game/gameplay/avatar/Steve_TPS_Animator.h"

namespace {
// The hubs attach their default handlers before the avatar raises its first notice, and the
// avatar is set up before the level roots that place it.
constexpr int kHubPriority = -20;
// The lower number goes first, so the hubs at -20 come before the avatar at -10. New values must
// keep that order.
constexpr int kAvatarPriority = -10;
} // namespace

// A new component needs its registration here and its header included above, because a pointer to
// a member can only be formed from the complete class.
void RegisterAvatarTypes() {
    using engine::RegisterComponent;

    // With no Field call, as here and for GameHandle, a type is known by name but publishes no
    // data.
    RegisterComponent<PlayerCallback>("PlayerCallback", kHubPriority);
    RegisterComponent<SettingCallback>("SettingCallback", kHubPriority).Field("SceneType", &SettingCallback::SceneType);
    // No priority is passed, so the registry's default applies, as it does for the types below
    // except SteveController.
    RegisterComponent<GameHandle>("GameHandle");
    // Some names recur on other types, such as SkinList and BodyThirdPersonRenderer on SteveSkin.
    // Each pointer names its own class, so the values are separate and setting one does not set
    // the other.
    RegisterComponent<SteveController>("SteveController", kAvatarPriority)
        .Field("ControllerType", &SteveController::ControllerType)
        .Field("ViewType", &SteveController::ViewType)
        .Field("ThirdPerson", &SteveController::ThirdPerson)
        .Field("ThirdPersonBody", &SteveController::ThirdPersonBody)
        .Field("FirstPerson", &SteveController::FirstPerson)
        .Field("FirstPersonBody", &SteveController::FirstPersonBody)
        .Field("PitchSensitive", &SteveController::PitchSensitive)
        .Field("YawSensitive", &SteveController::YawSensitive)
        .Field("Anim", &SteveController::Anim)
        .Field("CamTps", &SteveController::CamTps)
        .Field("CamFps", &SteveController::CamFps)
        .Field("TargetBodyTps", &SteveController::TargetBodyTps)
        .Field("TargetBodyFps", &SteveController::TargetBodyFps)
        .Field("Monster", &SteveController::Monster)
        .Field("TPSMovement", &SteveController::TPSMovement)
        .Field("FPSMovement", &SteveController::FPSMovement)
        .Field("CameraFollowPoint", &SteveController::CameraFollowPoint)
        .Field("BodyThirdPersonRenderer", &SteveController::BodyThirdPersonRenderer)
        .Field("BodyFirstPersonRenderer", &SteveController::BodyFirstPersonRenderer)
        .Field("SkinList", &SteveController::SkinList)
        .Operation("Reborn", &SteveController::Reborn)
        .Operation("Death", &SteveController::Death)
        .Operation("DeathDirect", &SteveController::DeathDirect)
        .Operation("TheEnd", &SteveController::TheEnd)
        .Operation("Immortal", &SteveController::Immortal)
        .Operation("BoosterSpeed", &SteveController::BoosterSpeed)
        .Operation("UpdateCameraView", &SteveController::UpdateCameraView)
        .Operation("UpdateSensitivity", &SteveController::UpdateSensitivity);
    // Monster is a component type here and also a field name on SteveController. One names a type
    // and the other a member, so they do not clash.
    RegisterComponent<Monster>("Monster").Field("Type", &Monster::Type).Field("ThirdPerson", &Monster::ThirdPerson);
    RegisterComponent<LessonManager>("LessonManager").Field("RotationMode", &LessonManager::RotationMode);
    RegisterComponent<SteveSkin>("SteveSkin")
        .Field("BodyThirdPersonRenderer", &SteveSkin::BodyThirdPersonRenderer)
        .Field("SkinList", &SteveSkin::SkinList);
    // Character and Movement are bound here and again on Steve_FPS, each to its own class, so a
    // change to one registration does not carry over to the other.
    RegisterComponent<Steve_TPS>("Steve_TPS")
        .Field("Character", &Steve_TPS::Character)
        .Field("Movement", &Steve_TPS::Movement)
        .Field("IsLockBody", &Steve_TPS::IsLockBody)
        .Field("turnSmoothTime", &Steve_TPS::turnSmoothTime)
        .Operation("FootStep", &Steve_TPS::FootStep);
    RegisterComponent<Steve_TPS_Animator>("Steve_TPS_Animator")
        .Field("NormalController", &Steve_TPS_Animator::NormalController)
        .Field("ShooterController", &Steve_TPS_Animator::ShooterController)
        .Field("FollowPosition", &Steve_TPS_Animator::FollowPosition)
        .Field("Gun", &Steve_TPS_Animator::Gun)
        .Field("IsActiveBone", &Steve_TPS_Animator::IsActiveBone)
        .Field("BoneList", &Steve_TPS_Animator::BoneList);
    RegisterComponent<Steve_FPS>("Steve_FPS")
        .Field("Character", &Steve_FPS::Character)
        .Field("Movement", &Steve_FPS::Movement)
        .Field("Hand", &Steve_FPS::Hand)
        .Field("HandMovePosition", &Steve_FPS::HandMovePosition);
    RegisterComponent<Steve_FPS_Animator>("Steve_FPS_Animator").Field("Gun", &Steve_FPS_Animator::Gun);
    RegisterComponent<CannonShoot>("CannonShoot")
        .Field("GunTip", &CannonShoot::GunTip)
        .Field("FireRate", &CannonShoot::FireRate)
        .Field("BulletSpeed", &CannonShoot::BulletSpeed)
        .Field("Bullet", &CannonShoot::Bullet)
        .Operation("OnShoot", &CannonShoot::OnShoot)
        .Operation("ShootBullet", &CannonShoot::ShootBullet);
    // The field CannonShoot shares its name with the component type registered just above. Speed
    // is a distance per second, since OnUpdate multiplies it by the frame time, and turnSmoothTime
    // is handed to the angle smoothing there.
    RegisterComponent<CannonController>("CannonController")
        .Field("Controller", &CannonController::Controller)
        .Field("Speed", &CannonController::Speed)
        .Field("CannonShoot", &CannonController::CannonShoot)
        .Field("turnSmoothTime", &CannonController::turnSmoothTime);
    RegisterComponent<PlayerController>("PlayerController")
        .Field("movementSpeed", &PlayerController::movementSpeed)
        .Field("jumpForce", &PlayerController::jumpForce)
        .Field("timeBeforeNextJump", &PlayerController::timeBeforeNextJump);

    // The hooks alone do not make a character walk: MoveInput skips one without input actions,
    // which AssignBindings gives to one character at a time.
    AvatarInput::Install();
}
