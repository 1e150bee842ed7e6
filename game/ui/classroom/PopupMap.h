#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class ScrollRect;
} // namespace engine
class PopupBase;
class LevelSlot;

// The level map: a horizontal scroll view of numbered level buttons, 1 to the number of
// buttons. Each Show configures every button from the saved level counter and
// "current_level", and 0.05 s of game time later scrolls the current level's button to the
// middle (no scroll when "current_level" names no button).
class PopupMap : public Quillon::SingletonGame<PopupMap> {
public:
    static constexpr float ScrollDelay = 0.05f;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::ScrollRect> Scroll;
    std::vector<engine::Ref<LevelSlot>> Slots;  // in level order

    void Show();
    void Init();
    void Hide();

private:
    engine::Routine ScrollRoutine();
};
