#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The fight level's objective panels (0 find the TNT, 1 after all are found), its TNT counter,
// and a pointing hand shown for 8 s at the first step of a player whose level counter is 5.
class UI_Tutorial_Fight : public Quillon::SingletonGame<UI_Tutorial_Fight> {
public:
    static constexpr float HandTime = 8.0f;

    engine::Ref<engine::Text> TxtNumberTnt;
    engine::Ref<engine::GameObject> HandTutorial;
    std::vector<engine::Ref<engine::GameObject>> TutorialList;  // by step

    void Show(int step);
    void UpdateTnt(int found, int total);
    engine::Routine HideHandRoutine();
};
