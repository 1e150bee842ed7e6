#pragma once

#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

// One camera placement of the classroom; it is the live view while its object is active.
class ClassroomCameraSlot : public Quillon::MonoBase {
public:
    GameEnum::ClassroomCameraType Type = GameEnum::ClassroomCameraType::School;
};
