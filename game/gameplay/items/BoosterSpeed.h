#pragma once

#include "game/gameplay/items/Booster.h"

// The avatar walks 1.5 times as fast, in the view active at the moment of use, for the rest
// of the level. Charges are the saved speed charges; reward id 10.
class BoosterSpeed : public Booster {
protected:
    int Charges() const override;
    void TakeCharge() override;
    int RewardId() const override;
    void Apply() override;
};
