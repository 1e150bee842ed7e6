#pragma once

#include "game/foundation/MonoBase.h"

// A lesson's finish: the avatar's contact or entry starts the end-of-level interlude, which
// runs once per level however often the finish is touched.
class Item_Finish : public Quillon::MonoBase {
public:
    void OnCollideBegin(const engine::Contact& contact) override;
    void OnOverlapBegin(engine::Collider& other) override;
};
