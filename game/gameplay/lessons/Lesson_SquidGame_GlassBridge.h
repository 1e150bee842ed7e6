#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

// The root of the glass-bridge lesson: 0.05 s after the level starts it puts the avatar on
// MonsterPosition, which becomes its checkpoint. The panes (ItemSquidGlass) do the rest. A
// missing start point is logged as a content error when the level starts.
class Lesson_SquidGame_GlassBridge : public Quillon::SingletonGame<Lesson_SquidGame_GlassBridge> {
public:
    static constexpr float PlaceDelay = 0.05f;

    engine::Ref<engine::Transform> MonsterPosition;

    void OnStart() override;
    engine::Routine SetPositionRoutine();
};
