#pragma once

#include "AvatarPlay.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "game/foundation/SpawnPool.h"

#include <algorithm>
#include <string>

namespace play {

// A level of "GameScene", whose pool "Pools" holds the pooled pieces of the road (flying coin,
// float text, effects), with helpers that put items beside the pupil and walk
// the pupil into them.
class RoadPlay : public AvatarPlay {
protected:
    void EnterRoad(Entry e = {}) {
        Enter(e);
        pool = Quillon::SpawnPool::Find("Pools");
        ASSERT_NE(pool, nullptr) << "the level scene carries the pool of the road's pieces";
        Frame();
        start = BodyAt();
    }

    // An item's object: a box volume `size` wide centred at `at`, trigger or solid.
    template <class T>
    T& Place(const std::string& name, glm::vec3 at, bool trigger = true, glm::vec3 size = glm::vec3(1.0f)) {
        engine::GameObject& o = world->CreateObject(name);
        o.transform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o.AddComponent<T>();
    }

    // Puts the pupil's body there at rest, as a teleport does.
    void PutPupil(glm::vec3 at) {
        Steve().Rigid()->SetPosition(at);
        Frames(2);
    }
    // Steps the pupil away from everything the tests place.
    void Away() { PutPupil(start); }

    int Spawned(const std::string& templateName) const {
        int live = 0;
        for (engine::GameObject* child : pool->gameObject().children())
            if (child->name() == templateName && child->activeSelf()) ++live;
        return live;
    }

    engine::sdk::AdUnitScript& RewardUnit() const { return sdks->mediation.unit(AdsManager::Instance()->AdRewardId); }
    engine::sdk::AdUnitScript& InterUnit() const { return sdks->mediation.unit(AdsManager::Instance()->AdInterId); }
    std::size_t AdCalls(const std::string& name) const { return sdks->mediation.log().CountCalls(name); }

    Quillon::SpawnPool* pool = nullptr;
    glm::vec3 start{0.0f};
};

} // namespace play
