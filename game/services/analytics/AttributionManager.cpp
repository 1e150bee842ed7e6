/*
 * Passes the key read from the settings at construction to the attribution SDK, then starts it, or
 * does nothing when that SDK is absent.
 */
#include "game/services/analytics/AttributionManager.h"

#include "game/services/SdkAccess.h"
#include "game/services/ServicesSettings.h"

AttributionManager::AttributionManager() : Key(ServicesSettings::AttributionKey()) {}

void AttributionManager::OnStart() {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    engine::sdk::AttributionSdk* attribution = sdks ? sdks->attribution : nullptr;
    if (!attribution) return;
    attribution->Initialize(Key, "");
    attribution->Start();
}
