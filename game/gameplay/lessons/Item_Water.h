#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

#include <string>

namespace engine {
class GameObject;
}

// A water pickup of the elder-dragon level. The player's entry, while its Fire still burns,
// puts the fire out: the fire is switched off, a copy of the Explosion template stands where
// the fire was for 1 s, WaterCallback is raised and the equip cue plays. The pickup stays; an
// entry after its fire is out does nothing, so one fire never counts twice.
class Item_Water : public Quillon::MonoBase {
public:
    static constexpr float ExplosionTime = 1.0f;

    engine::Ref<engine::GameObject> Fire;
    std::string Explosion;  // effect template's resource path; optional
    engine::Event<> WaterCallback;

    void OnStart() override;
    void OnOverlapBegin(engine::Collider& other) override;

    bool IsFireBurning() const;
};
