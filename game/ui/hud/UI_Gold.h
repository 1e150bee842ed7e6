#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/SingletonGame.h"

namespace engine {
class Text;
}

// The gold collected in this level. Coins and defeated enemies add to it; the win popup
// credits it. Not saved: every level starts at 0.
class UI_Gold : public Quillon::SingletonGame<UI_Gold> {
public:
    engine::Ref<engine::Text> TxtGold;

    void OnStart() override;
    void UpdateGold(int amount);
    int TotalGoldClaim() const { return totalGoldClaim_; }

private:
    int totalGoldClaim_ = 0;
};
