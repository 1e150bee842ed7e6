#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
}

// The level's numbered hint panels, opened by hint volumes. One shows at a time; every panel
// closes 4.9 s of game time after the last Show.
class UI_TutorialTrigger : public Quillon::SingletonGame<UI_TutorialTrigger> {
public:
    static constexpr float HideDelay = 4.9f;

    std::vector<engine::Ref<engine::GameObject>> TutorialList;  // by hint number

    // An id outside the list hides every panel and shows none.
    void Show(int id);
    engine::Routine HideTutorialRoutine();
};
