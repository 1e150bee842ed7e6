#pragma once

#include "engine/core/World.h"

namespace engine::sdk {

class AdMediationSdk;
class AnalyticsSdk;
class AttributionSdk;
class MobileAdsSdk;
class StoreReviewSdk;

// Where the game's components find the SDKs: `world.Service<SdkServices>()`. The app fills it
// once at start-up with the SDKs it made for the run (simulated or real); a missing SDK is null.
// The SDKs are not owned here and outlive every scene.
struct SdkServices : WorldService {
    explicit SdkServices(World&) {}

    AdMediationSdk* mediation = nullptr;
    MobileAdsSdk* mobileAds = nullptr;
    AnalyticsSdk* analytics = nullptr;
    AttributionSdk* attribution = nullptr;
    StoreReviewSdk* storeReview = nullptr;
};

} // namespace engine::sdk
