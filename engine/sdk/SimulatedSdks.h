#pragma once

#include "engine/sdk/SdkServices.h"
#include "engine/sdk/SimulatedAdMediation.h"
#include "engine/sdk/SimulatedAnalytics.h"
#include "engine/sdk/SimulatedAttribution.h"
#include "engine/sdk/SimulatedMobileAds.h"
#include "engine/sdk/SimulatedStoreReview.h"
#include "engine/sdk/SimulationContext.h"

namespace engine::sdk {

// Every simulated SDK of a run on one context. The app makes one after its world, installs it
// and advances it every frame before stepping the world, paused or not:
//
//     engine::World world;
//     engine::sdk::SimulatedSdks sdks(engine::sdk::SdkHost::ForWorld(world), settings);
//     sdks.InstallInto(world);
//     for (;;) { sdks.Advance(realStep); world.Step(realStep); /* draw sdks.screen() */ }
class SimulatedSdks {
public:
    explicit SimulatedSdks(SdkHost host, SimulationSettings settings = {});
    SimulatedSdks(const SimulatedSdks&) = delete;
    SimulatedSdks& operator=(const SimulatedSdks&) = delete;

    void Advance(Ticks realStep) { context.Advance(realStep); }
    void InstallInto(World& world);
    SimulatedScreen& screen() { return context.screen(); }

    SimulationContext context;   // first: the simulations use it until they are gone
    SimulatedAdMediation mediation;
    SimulatedMobileAds mobileAds;
    SimulatedAnalytics analytics;
    SimulatedAttribution attribution;
    SimulatedStoreReview storeReview;
};

} // namespace engine::sdk
