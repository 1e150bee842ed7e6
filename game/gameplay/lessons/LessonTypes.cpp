/*
 * Binds type and field names, as strings, to the lesson components and their members.
 */
#include "game/gameplay/lessons/LessonTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/lessons/Lesson_CheckSkinClaim.h"
#include "game/gameplay/lessons/Lesson_Position.h"
#include "game/gameplay/lessons/Lesson_PrisonEscape.h"

void RegisterLessonTypes() {
    using engine::RegisterComponent;

    // MonsterPosition is declared in LessonStart, so this pointer has the base class's member type
    // although it is written with the derived name.
    RegisterComponent<Lesson_Position>("Lesson_Position").Field("MonsterPosition", &Lesson_Position::MonsterPosition).Required();
    RegisterComponent<Lesson_PrisonEscape>("Lesson_PrisonEscape")
        .Field("MonsterPosition", &Lesson_PrisonEscape::MonsterPosition)
        .Required();
    // Required belongs to the field before it: Skin must be given, while Type may be left out and
    // then stays Creeper.
    RegisterComponent<Lesson_CheckSkinClaim>("Lesson_CheckSkinClaim")
        .Field("Skin", &Lesson_CheckSkinClaim::Skin)
        .Required()
        .Field("Type", &Lesson_CheckSkinClaim::Type);
}
