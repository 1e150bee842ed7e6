#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/data/GameEnum.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
}

// Beside a lesson root: while the monster skin of Type is not owned, the lesson's skin pickup
// is shown only while an interstitial is ready, tested every 0.3 s of game time, until the
// pickup is gone (touched). With the skin owned it leaves the pickup as authored.
class Lesson_CheckSkinClaim : public Quillon::MonoBase {
public:
    static constexpr float Period = 0.3f;

    engine::Ref<engine::GameObject> Skin;
    GameEnum::MonsterType Type = GameEnum::MonsterType::Creeper;

    void OnStart() override;
    engine::Routine SkinRoutine();
};
