#pragma once

#include "engine/character/WalkingCharacter.h"
#include "game/foundation/SingletonGame.h"

// The lesson resource's choice of how the avatar's third-person body turns: before its first
// frame it sets that rotation mode on the active variant's third-person character.
class LessonManager : public Quillon::SingletonGame<LessonManager> {
public:
    engine::RotationMode RotationMode = engine::RotationMode::None;  // authored per lesson

    void OnStart() override;
};
