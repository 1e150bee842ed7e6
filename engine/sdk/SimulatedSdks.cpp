/*
 * Builds the simulated SDKs on one shared context and gives the world's services their addresses.
 * The services get no ownership, so this object must outlive their use.
 */
#include "engine/sdk/SimulatedSdks.h"

namespace engine::sdk {

SimulatedSdks::SimulatedSdks(SdkHost host, SimulationSettings settings)
    : context(std::move(host), settings), mediation(context), mobileAds(context), analytics(context),
      attribution(context), storeReview(context) {}

void SimulatedSdks::InstallInto(World& world) {
    auto& services = world.Service<SdkServices>();
    services.mediation = &mediation;
    services.mobileAds = &mobileAds;
    services.analytics = &analytics;
    services.attribution = &attribution;
    services.storeReview = &storeReview;
}

} // namespace engine::sdk
