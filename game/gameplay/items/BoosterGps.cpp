/*
 * Plugs the radar charges and effect into the press flow of Booster. The effect is a single pass
 * over the outlines found, with nothing kept to undo it.
 */
#include "game/gameplay/items/BoosterGps.h"

#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "game/data/GameModels.h"
#include "game/data/ZubConfig.h"
#include "game/services/ads/AdsStatusShowType.h"

int BoosterGps::Charges() const { return GameModels::GetData().Radar; }
// The argument is a change to the count, not a new total.
void BoosterGps::TakeCharge() { GameModels::SetRadar(-1); }
int BoosterGps::RewardId() const { return AdsRewardID::Radar; }

void BoosterGps::Apply() {
    for (engine::Outline* outline : world().FindAll<engine::Outline>()) outline->SetEnabled(true);
}
