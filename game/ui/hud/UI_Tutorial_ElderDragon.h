#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// The elder-dragon level's objective panels (0 put out the fires, 1 after all are out), its
// fire counter, and a pointing hand shown for 8 s at every step; each step's own timer hides
// the hand, so an earlier one may hide it before a later one would.
class UI_Tutorial_ElderDragon : public Quillon::SingletonGame<UI_Tutorial_ElderDragon> {
public:
    static constexpr float HandTime = 8.0f;

    engine::Ref<engine::Text> TxtNumberMagma;
    engine::Ref<engine::GameObject> HandTutorial;
    std::vector<engine::Ref<engine::GameObject>> TutorialList;  // by step

    void Show(int step);
    void UpdateMagma(int done, int total);
    engine::Routine HideHandRoutine();
};
