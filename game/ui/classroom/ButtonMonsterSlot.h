#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// The touch area of one classroom monster, pressed where it stands in the room (a collider
// hit through the drawing camera). It acts when the pointer goes down: the monster's
// highlight, its side panel, its camera, and the hero button back on.
class ButtonMonsterSlot : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;
    GameEnum::ClassroomCameraType ClassroomCameraType = GameEnum::ClassroomCameraType::School;

    void OnPointerDown(const engine::PointerEvent& eventData) override;
};
