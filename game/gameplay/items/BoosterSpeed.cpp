/*
 * Plugs the speed charges into the press flow of Booster and hands the effect itself to
 * SteveController, so this button holds no speed state.
 */
#include "game/gameplay/items/BoosterSpeed.h"

#include "game/data/GameModels.h"
#include "game/data/ZubConfig.h"
#include "game/gameplay/avatar/SteveController.h"
#include "game/services/ads/AdsStatusShowType.h"

int BoosterSpeed::Charges() const { return GameModels::GetData().Speed; }
void BoosterSpeed::TakeCharge() { GameModels::SetSpeed(-1); }
int BoosterSpeed::RewardId() const { return AdsRewardID::Speed; }
void BoosterSpeed::Apply() { SteveController::Instance()->BoosterSpeed(); }
