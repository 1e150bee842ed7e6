#pragma once

#include "engine/ui/PointerEvents.h"
#include "game/foundation/MonoBase.h"

// A monster of the monster chooser. It acts when the pointer goes down: the current lesson
// is played with this monster, out of Herobrine mode, through "LoadingScene", and the
// choose-monster selection records the monster and its level counter.
class ChooseMonsterSlot : public Quillon::MonoBase, public engine::PointerDownHandler {
public:
    int monsterId = 0;

    void Init(int id) { monsterId = id; }
    void OnPointerDown(const engine::PointerEvent& eventData) override;
    void OnClickPlay();
};
