/*
 * OnStart starts a routine that waits PlaceDelay and then hands MonsterPosition to
 * SteveController, once per level start.
 */
#include "game/gameplay/lessons/LessonStart.h"

#include "game/gameplay/avatar/SteveController.h"

void LessonStart::OnStart() { StartRoutine("PlaceRoutine", PlaceRoutine()); }

engine::Routine LessonStart::PlaceRoutine() {
    co_await engine::WaitSeconds(PlaceDelay);
    SteveController::Instance()->SetBeginPosition(MonsterPosition.Get());
}
