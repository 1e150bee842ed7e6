#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class LevelSteveSlot;

// The hero replay map: one slot per lesson-and-monster pair, lesson-major (slot l * 8 + m is
// lesson l with monster m). A pair its monster has passed can be replayed as the hero.
class PopupSteveMap : public Quillon::SingletonGame<PopupSteveMap> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<LevelSteveSlot>> Slots;

    void Show();
    void Hide();
};
