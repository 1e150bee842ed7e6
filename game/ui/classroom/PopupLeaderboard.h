#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

class PopupBase;
class LeaderSlot;

// The leaderboard: the saved rows, most points first, then the shorter total time; rows equal
// in both keep their saved order. Slots beyond the rows keep what they showed.
class PopupLeaderboard : public Quillon::SingletonGame<PopupLeaderboard> {
public:
    engine::Ref<::PopupBase> PopupBase;
    std::vector<engine::Ref<LeaderSlot>> Slots;

    void Show();
    void Init();
    void Hide();
};
