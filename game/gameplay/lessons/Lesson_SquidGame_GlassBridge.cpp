/*
 * OnStart checks the start point and starts a routine that places the avatar after PlaceDelay.
 */
#include "game/gameplay/lessons/Lesson_SquidGame_GlassBridge.h"

#include "game/foundation/ContentCheck.h"
#include "game/gameplay/avatar/SteveController.h"

void Lesson_SquidGame_GlassBridge::OnStart() {
    ContentCheck::Require(*this, MonsterPosition.Get() != nullptr, "no start point (MonsterPosition)");
    StartRoutine("SetPositionRoutine", SetPositionRoutine());
}

engine::Routine Lesson_SquidGame_GlassBridge::SetPositionRoutine() {
    co_await engine::WaitSeconds(PlaceDelay);
    // The Ref is resolved after the wait, so a point destroyed in the meantime is passed as null.
    SteveController::Instance()->SetBeginPosition(MonsterPosition.Get());
}
