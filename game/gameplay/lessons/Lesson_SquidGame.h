#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class Doll;

// The root of the squid-game lesson: holds the doll and the runners' finish points, and
// 0.05 s after the level starts puts the avatar on MonsterPosition, which becomes its
// checkpoint. When the level ends the doll is muted (Doll::Finish).
//
// The content gives the doll, the start point and at least one finish point; each missing one
// is logged as a content error when the level starts, and runners then have nowhere to run.
class Lesson_SquidGame : public Quillon::SingletonGame<Lesson_SquidGame> {
public:
    static constexpr float PlaceDelay = 0.05f;

    engine::Ref<::Doll> Doll;
    engine::Ref<engine::Transform> MonsterPosition;
    std::vector<engine::Ref<engine::Transform>> FinishPointList;

    void OnStart() override;
    // A finish point drawn uniformly from the list; none when the list is empty.
    engine::Transform* GetFinishPoint() const;
    engine::Routine SetPositionRoutine();
};
