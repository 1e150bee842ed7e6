/*
 * Registers the character components under string names and ties each authored field to a member
 * pointer. The five types share one update priority, and the type of each registered member
 * decides which codec reads it from content. Runtime state such as hooks, events and cached
 * references is not registered here.
 */
#include "engine/character/CharacterTypes.h"

#include "engine/anim/Animator.h"
#include "engine/character/CharacterAnimation.h"
#include "engine/character/CharacterMovement.h"
#include "engine/character/FirstPersonLook.h"
#include "engine/character/FollowCamera.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Movers run after the game's own updates of the frame, so what game code sets in its update
// (directions, destinations, speeds) takes effect in the same frame.
constexpr int kMoverPriority = 100;
} // namespace

// The strings are the names that content refers to: a member can be renamed freely, while changing
// a string breaks content that uses it.
void RegisterCharacterTypes() {
    RegisterComponent<CharacterMovement>("engine.CharacterMovement", kMoverPriority)
        .Field("gravityScale", &CharacterMovement::gravityScale)
        .Field("maxFallSpeed", &CharacterMovement::maxFallSpeed);
    // rotationMode is an enum with names, so content may give it as "OrientToMovement" or as 1.
    // Jump is registered as an operation, not a field: it sets a request that the character's next
    // update consumes.
    RegisterComponent<WalkingCharacter>("engine.WalkingCharacter", kMoverPriority)
        .Field("maxWalkSpeed", &WalkingCharacter::maxWalkSpeed)
        .Field("jumpHeight", &WalkingCharacter::jumpHeight)
        .Field("rotationMode", &WalkingCharacter::rotationMode)
        .Field("rotationRate", &WalkingCharacter::rotationRate)
        .Field("camera", &WalkingCharacter::camera)
        .Operation("Jump", &WalkingCharacter::Jump);
    RegisterComponent<FollowCamera>("engine.FollowCamera", kMoverPriority)
        .Field("character", &FollowCamera::character)
        .Field("followPoint", &FollowCamera::followPoint)
        .Field("distance", &FollowCamera::distance)
        .Field("BeginYaw", &FollowCamera::BeginYaw)
        .Field("BeginPitch", &FollowCamera::BeginPitch)
        .Field("minPitch", &FollowCamera::minPitch)
        .Field("maxPitch", &FollowCamera::maxPitch)
        .Field("lookSensitivity", &FollowCamera::lookSensitivity);
    RegisterComponent<CharacterAnimation>("engine.CharacterAnimation", kMoverPriority)
        .Field("animator", &CharacterAnimation::animator)
        .Field("movement", &CharacterAnimation::movement)
        .Field("walkParameter", &CharacterAnimation::walkParameter)
        .Field("walkSpeed", &CharacterAnimation::walkSpeed);
    RegisterComponent<FirstPersonLook>("engine.FirstPersonLook", kMoverPriority)
        .Field("character", &FirstPersonLook::character)
        .Field("body", &FirstPersonLook::body)
        .Field("camera", &FirstPersonLook::camera)
        .Field("minPitch", &FirstPersonLook::minPitch)
        .Field("maxPitch", &FirstPersonLook::maxPitch)
        .Field("lookSensitivity", &FirstPersonLook::lookSensitivity);
}

} // namespace engine
