/*
 * Prepares the level at start and afterwards hands out finish points on request. OnStart checks
 * the content, ties the doll's end to BeforeFinishCallback and starts the delayed placing of the
 * avatar. GetFinishPoint reads only the list, so it does not depend on that routine having run.
 */
#include "game/gameplay/lessons/Lesson_SquidGame.h"

#include "engine/platform/Random.h"
#include "engine/core/Transform.h"
#include "game/foundation/ContentCheck.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/gameplay/enemies/Doll.h"
#include "game/ui/hud/UI_BeforeFinish.h"

#include <algorithm>

void Lesson_SquidGame::OnStart() {
    ContentCheck::Require(*this, Doll.Get() != nullptr, "no doll (Doll)");
    ContentCheck::Require(*this, MonsterPosition.Get() != nullptr, "no start point (MonsterPosition)");
    ContentCheck::Require(*this, !FinishPointList.empty(), "FinishPointList is empty");
    // all_of is true for an empty list, so an empty list is reported by the check above and not a
    // second time here.
    ContentCheck::Require(*this, std::ranges::all_of(FinishPointList, [](const auto& p) { return p.Get() != nullptr; }),
                          "FinishPointList holds a missing point");
    // The doll stops singing and watching once the level is over.
    UI_BeforeFinish::Instance()->BeforeFinishCallback.Add([doll = Doll] {
        // The lambda holds its own copy of the Ref, so a doll already destroyed is skipped. The
        // member Doll hides the class name, hence ::Doll.
        if (::Doll* d = doll.Get()) d->Finish();
    });
    StartRoutine("SetPositionRoutine", SetPositionRoutine());
}

engine::Transform* Lesson_SquidGame::GetFinishPoint() const {
    if (FinishPointList.empty()) return nullptr;
    const int count = static_cast<int>(FinishPointList.size());
    // With 3 points the index is 0, 1 or 2. A missing entry can be drawn too and gives null, so
    // callers must test the result even when the list is not empty.
    return FinishPointList[static_cast<std::size_t>(engine::Random::Shared().Range(0, count))].Get();
}

engine::Routine Lesson_SquidGame::SetPositionRoutine() {
    co_await engine::WaitSeconds(PlaceDelay);
    SteveController::Instance()->SetBeginPosition(MonsterPosition.Get());
}
