#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class MonsterSlot;
namespace engine {
class GameObject;
}

// The interlude once a lesson's goal is reached: the watching classmates' panel shows, the
// music stops, a monster voice plays, the player's own monster leaves the watchers, subscribers
// hear that the level is over, and 2 s of game time later the panel goes and the score card
// opens.
//
// A level ends once: the first Show of a level scene also counts the avatar as dead for the
// rest of it (SteveController::TheEnd), so no hazard kills it during the interlude; every later
// Show (a finish volume touched again, a second goal) does nothing, so the score card and its
// pass record come once.
class UI_BeforeFinish : public Quillon::SingletonGame<UI_BeforeFinish> {
public:
    static constexpr float Delay = 2.0f;

    engine::Ref<engine::GameObject> Panel;
    std::vector<engine::Ref<MonsterSlot>> MonsterLookList;  // one figure per monster type at most
    engine::Event<> BeforeFinishCallback;

    void Show();
    engine::Routine FinishRoutine();
    bool IsShown() const { return _isShown; }

private:
    bool _isShown = false;
};
