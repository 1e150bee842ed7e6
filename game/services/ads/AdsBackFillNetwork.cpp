/*
 * Fills the three unit ids from the settings at construction; no load or show starts here.
 */
#include "game/services/ads/AdsBackFillNetwork.h"

#include "game/services/ServicesSettings.h"

AdsBackFillNetwork::AdsBackFillNetwork()
    : InterId(ServicesSettings::AdUnit("backFillHigh")), InterMediumId(ServicesSettings::AdUnit("backFillMedium")),
      InterAllPriceId(ServicesSettings::AdUnit("backFillAllPrice")) {}
