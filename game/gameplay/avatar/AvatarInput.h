#pragma once

#include <glm/glm.hpp>

namespace engine {
class WalkingCharacter;
}

// The game's move-input and look-input hooks inside the character-movement component, asked
// once a frame by every active walking character.
//
// Move: a character with no input-action set is left alone. Keyboard and emulator builds walk
// by the character's movement binding; the touch build walks by the active device's left stick
// and raises the character's MovingCallback with whether the stick is off centre. The direction
// is turned by the character's camera heading.
// Look: keyboard builds look by the mouse-look binding; touch and emulator builds by the right
// stick, x times SteveController's CurrentPitch and y times its CurrentYaw.
class AvatarInput {
public:
    static void MoveInput(engine::WalkingCharacter& character);
    static glm::vec2 LookInput(engine::WalkingCharacter& character);
    // Makes these the hooks of every walking character.
    static void Install();
    // Gives a character the keyboard and mouse bindings (movement, mouse look, jump).
    static void AssignBindings(engine::WalkingCharacter& character);
};
