#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

// A checkpoint: every touch by the avatar (contact or entry) makes Point the place it revives
// at; the first touch also plays the effect (risen 5 units over 2 s, then switched off), a
// "CHECKPOINT" float text and the checkpoint sound.
class Item_CheckPoint : public Quillon::MonoBase {
public:
    engine::Ref<engine::Transform> Point;
    engine::Ref<engine::Transform> Effect;
    bool _isActive = false;  // the first touch has played the effect

    void OnCollideBegin(const engine::Contact& contact) override;
    void OnOverlapBegin(engine::Collider& other) override;

private:
    void Take();
};
