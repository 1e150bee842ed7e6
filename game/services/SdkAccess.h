#pragma once

#include "engine/core/World.h"
#include "engine/sdk/SdkServices.h"

// The SDKs of the current world, as the app installed them; each may be null.
inline engine::sdk::SdkServices* CurrentSdks() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<engine::sdk::SdkServices>() : nullptr;
}
