#pragma once

#include "game/foundation/MonoBase.h"

// A hint volume: every entry of the avatar shows hint panel Id again.
class Item_Tutorial_Trigger : public Quillon::MonoBase {
public:
    int Id = 0;

    void OnOverlapBegin(engine::Collider& other) override;
};
