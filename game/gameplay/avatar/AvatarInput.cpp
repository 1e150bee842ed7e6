/*
 * Turns device input into walking and looking through two hooks shared by all walking characters.
 * SteveController's build type picks the source for each: a character's bindings or the active
 * device's sticks. AssignBindings fills in the input actions, without which MoveInput returns
 * early.
 */
#include "game/gameplay/avatar/AvatarInput.h"

#include "engine/character/WalkingCharacter.h"
#include "engine/input/InputService.h"
#include "game/gameplay/avatar/SteveController.h"

void AvatarInput::MoveInput(engine::WalkingCharacter& c) {
    if (!c.HasInputActions()) return;
    SteveController* steve = SteveController::Instance();
    glm::vec2 input(0.0f);
    if (steve->IsKeyboard() || steve->IsBlueStack()) {
        input = c.MovementBindingValue();
    } else {
        if (const engine::InputDevice* device = engine::Input::activeDevice()) input = device->leftStick;
        // Compares the squared length, which needs no square root: 1e-10 stands for a stick offset
        // of 1e-5. With no active device the input is still zero, so listeners are told false.
        if (!c.MovingCallback.Empty()) c.MovingCallback.Invoke(input.x * input.x + input.y * input.y >= 1e-10f);
    }
    c.SetMovementDirection(c.CameraRelative(input));
}

glm::vec2 AvatarInput::LookInput(engine::WalkingCharacter& c) {
    SteveController* steve = SteveController::Instance();
    if (steve->IsKeyboard()) return c.LookBindingValue();
    const engine::InputDevice* device = engine::Input::activeDevice();
    if (!device) return glm::vec2(0.0f);
    return {device->rightStick.x * steve->CurrentPitch(), device->rightStick.y * steve->CurrentYaw()};
}

void AvatarInput::Install() { engine::WalkingCharacter::SetInputHooks(&AvatarInput::MoveInput, &AvatarInput::LookInput); }

void AvatarInput::AssignBindings(engine::WalkingCharacter& c) {
    c.inputActions.movement = [] { return engine::Input::movement(); };
    c.inputActions.look = [] { return engine::Input::mouseLook(); };
    c.inputActions.jump = [] { return engine::Input::GetButtonDown("Jump"); };
}
