#pragma once

#include "game/gameplay/items/Booster.h"

// The radar: switches on every outline of the scene's active objects at the moment of use, so
// they stand out for the rest of the level. Charges are the saved radar charges; reward id 9.
class BoosterGps : public Booster {
protected:
    int Charges() const override;
    void TakeCharge() override;
    int RewardId() const override;
    void Apply() override;
};
