#pragma once

#include "game/foundation/MonoBase.h"

// The fight level's safe zone, open once every crate is found: an enemy entering it explodes
// (with the effect and cue at every entry, its death once), and the player entering it makes
// every listed enemy, dead ones included, run at PlayerEntrySpeed.
class Item_SafeZone : public Quillon::MonoBase {
public:
    static constexpr float PlayerEntrySpeed = 5.0f;

    void OnOverlapBegin(engine::Collider& other) override;
};
