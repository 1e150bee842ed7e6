#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

#include <vector>

namespace engine {
class GameObject;
}

// The level's row of hearts: full at the icon count before the first frame, one fewer per
// death, refilled by ten, clamped to the icons; icons 0 .. hearts - 1 are shown after a change.
class UI_Heart : public Quillon::SingletonGame<UI_Heart> {
public:
    std::vector<engine::Ref<engine::GameObject>> HeartList;

    void OnStart() override;
    void UpdateHeart(int delta);
    void RefillHeart() { UpdateHeart(10); }
    bool IsDeath() const { return _totalHeart <= 0; }
    int GetNumberDie() const { return 10 - _totalHeart; }
    int GetTotalHeart() const { return _totalHeart; }
    bool IsShowAds() const { return _totalHeart < 9; }
    bool IsFirstLives() const { return _totalHeart == 9; }
    bool IsImmortal() const { return _totalHeart == 10; }

private:
    int _totalHeart = 0;
};
