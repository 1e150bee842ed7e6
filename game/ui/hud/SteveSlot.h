#pragma once

#include "game/foundation/MonoBase.h"

// One preview model of the menu hero, wearing the hero skin `Id`.
class SteveSlot : public Quillon::MonoBase {
public:
    int Id = 0;
};
