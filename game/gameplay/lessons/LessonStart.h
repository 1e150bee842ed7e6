#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

// The start of a plain lesson: 0.05 s of game time after the level starts, the avatar is put
// on MonsterPosition, facing its rotation, and that point becomes its checkpoint. The delay
// lets the avatar controller choose its active rig first. Lesson_Position and
// Lesson_PrisonEscape are the two roots that start this way.
class LessonStart : public Quillon::MonoBase {
public:
    static constexpr float PlaceDelay = 0.05f;

    engine::Ref<engine::Transform> MonsterPosition;

    void OnStart() override;
    engine::Routine PlaceRoutine();
};
