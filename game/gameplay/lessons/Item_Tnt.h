#pragma once

#include "engine/core/Event.h"
#include "game/foundation/MonoBase.h"

// A TNT crate of the fight level: the player's entry finds it once, with a coin effect and
// cue, and switches the crate off.
class Item_Tnt : public Quillon::MonoBase {
public:
    engine::Event<> ClaimCallback;

    void OnOverlapBegin(engine::Collider& other) override;
};
