/*
 * Describes the physics components to the type registry, pairing a name with a member pointer for
 * each authored field.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    // The box, sphere and capsule take these two fields over through Inherit, so they are listed
    // once.
    RegisterComponent<Collider>("engine.Collider").Field("isTrigger", &Collider::isTrigger).Field("center", &Collider::center);
    RegisterComponent<BoxCollider>("engine.BoxCollider").Inherit<Collider>().Field("size", &BoxCollider::size);
    RegisterComponent<SphereCollider>("engine.SphereCollider").Inherit<Collider>().Field("radius", &SphereCollider::radius);
    // The direction is an enum, whose names X, Y and Z come from the EnumNames specialisation in
    // the header.
    RegisterComponent<CapsuleCollider>("engine.CapsuleCollider")
        .Inherit<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    // Always solid, so its trigger switch is not authored.
    RegisterComponent<CharacterController>("engine.CharacterController")
        .Field("center", &CharacterController::center)
        .Field("radius", &CharacterController::radius)
        .Field("height", &CharacterController::height)
        .Field("slopeLimit", &CharacterController::slopeLimit);
    // Only settings are listed. The velocities and pending accelerations change from step to step
    // in PhysicsWorld and are not authored.
    RegisterComponent<Rigidbody>("engine.Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

} // namespace engine
