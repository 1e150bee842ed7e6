/*
 * Holds two demo behaviours: one turns its object each frame and carries another beside it, the
 * other hands player input to a walking character once, at creation. RegisterDemoTypes makes both
 * known to the engine by name.
 */
#include "DemoComponents.h"

#include "engine/character/WalkingCharacter.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/InputService.h"

namespace app {

void Spinner::OnUpdate() {
    transform().Rotate({0.0f, degreesPerSecond * engine::Time::deltaTime(), 0.0f});
    // Runs after the turn, so the follower lands 2 units along the new right axis.
    if (engine::GameObject* f = follower.Get()) f->transform().SetPosition(transform().position() + transform().right() * 2.0f);
}

void PlayerWalker::OnCreate() {
    auto* character = gameObject().GetComponent<engine::WalkingCharacter>();
    if (!character) {
        engine::Log::Warning("Demo.PlayerWalker on \"" + gameObject().name() + "\" has no engine.WalkingCharacter to drive");
        return;
    }
    auto movement = [] {
        glm::vec2 move = engine::Input::movement();
        if (const engine::InputDevice* device = engine::Input::activeDevice()) move += device->leftStick;
        // Keys and stick add up, so longer sums are cut to length 1: (1, 1) becomes about (0.71,
        // 0.71). Shorter input, zero included, skips the division.
        const float length = glm::length(move);
        return length > 1.0f ? move / length : move;
    };
    character->inputActions = {movement, [] { return engine::Input::mouseLook(); },
                               [] { return engine::Input::GetButtonDown("Jump"); }};
}

void RegisterDemoTypes() {
    engine::RegisterComponent<PlayerWalker>("Demo.PlayerWalker");
    engine::RegisterComponent<Spinner>("Demo.Spinner")
        .Field("degreesPerSecond", &Spinner::degreesPerSecond)
        .Field("follower", &Spinner::follower);
}

} // namespace app
