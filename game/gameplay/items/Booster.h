#pragma once

#include "engine/core/Handle.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

// A booster button of the heads-up display, usable once per level. A press with a saved charge
// takes one and applies it; without a charge it asks for a rewarded ad with the booster's
// reward id and applies it when that reward comes back, taking no charge. A closed or failed
// ad leaves the button as it was. The used state is the level's own, never saved.
//
// The two boosters differ only in their charges, reward id and effect (BoosterGps, BoosterSpeed).
class Booster : public Quillon::MonoBase {
public:
    engine::Ref<engine::Text> TxtNumber;
    engine::Ref<engine::GameObject> PanelNumber;    // shown while charges are left
    engine::Ref<engine::GameObject> PanelWatchAds;  // the ad offer, shown with no charge left
    bool _isUse = false;                            // used in this level

    void OnStart() override;
    void Init();
    void OnClick();
    void Use();

protected:
    virtual int Charges() const = 0;
    virtual void TakeCharge() = 0;
    virtual int RewardId() const = 0;
    virtual void Apply() = 0;
};
