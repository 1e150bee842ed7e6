#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// A coin burst over the interface: the coins pop out of the centre, 0.03 s apart, each to a
// random spot within 100 units, then fly to PointFly (the gold counter) and vanish, one coin
// sound each; the backdrop shows for the first second. Shown again, every coin restarts from
// the centre while an earlier burst's routines carry on.
class UI_CollectEffect : public Quillon::SingletonGame<UI_CollectEffect> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Fade;
    engine::Ref<engine::Transform> PointFly;
    std::string ItemSprite;
    std::vector<engine::Ref<engine::Transform>> ItemList;  // each carries an image

    void OnStart() override;
    void Show();
    engine::Routine FlyCoinRoutine(int i, float time);
    engine::Routine FadeRoutine();
};
