#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class ChooseMonsterSlot;
class PopupBase;

// The monster chooser: one ChooseMonsterSlot per monster, in monster-index order. Only a
// scene binding opens it.
class PopupChooseMonster : public Quillon::SingletonGame<PopupChooseMonster> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<ChooseMonsterSlot>> Slots;  // may be empty or hold empty entries

    void Show();
    // Entry i plays monster i; an empty entry keeps its place.
    void InitSlots();
    void Hide();
};
