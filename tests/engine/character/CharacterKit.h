#pragma once

// A walking character rig for tests: controller, motor, walking character and a body, with
// its move input fed from a value the test sets.

#include "engine/character/CharacterMovement.h"
#include "engine/character/CharacterTypes.h"
#include "engine/character/WalkingCharacter.h"
#include "engine/physics/PhysicsTypes.h"
#include "tests/engine/physics/PhysicsKit.h"

namespace test {

struct Walker {
    engine::GameObject* object = nullptr;
    engine::WalkingCharacter* character = nullptr;
    engine::CharacterMovement* motor = nullptr;
    engine::Rigidbody* body = nullptr;
    glm::vec2 move{0.0f};  // what the move-input hook reports, (x right, y forward)
    glm::vec2 look{0.0f};
    int moveAsked = 0;
    int landed = 0;
    int jumped = 0;

    glm::vec3 position() const { return object->transform().position(); }
};

// A character standing with its feet at `feet`: a capsule 1.8 high and 0.4 wide.
inline void MakeWalker(engine::World& world, Walker& w, glm::vec3 feet, std::string name = "hero") {
    engine::GameObject& o = world.CreateObject(std::move(name));
    o.SetTag("Player");
    o.transform().SetPosition(feet);
    auto& cc = o.AddComponent<engine::CharacterController>();
    cc.radius = 0.4f;
    cc.height = 1.8f;
    cc.center = {0.0f, 0.9f, 0.0f};
    w.body = &o.AddComponent<engine::Rigidbody>();  // driven by the controller, as the rigs carry one
    w.motor = &o.AddComponent<engine::CharacterMovement>();
    w.character = &o.AddComponent<engine::WalkingCharacter>();
    w.character->maxWalkSpeed = 4.0f;
    w.character->moveInputHook = [&w](engine::WalkingCharacter& c) {
        ++w.moveAsked;
        c.SetMovementDirection(c.CameraRelative(w.move));
    };
    w.character->lookInputHook = [&w](engine::WalkingCharacter&) { return w.look; };
    w.character->onLanded.Add([&w] { ++w.landed; });
    w.character->onJumped.Add([&w] { ++w.jumped; });
    w.object = &o;
}

inline void RegisterAll() {
    engine::RegisterPhysicsTypes();
    engine::RegisterCharacterTypes();
}

} // namespace test
