#pragma once

#include "engine/core/Component.h"
#include "engine/sdk/AttributionSdk.h"

#include <string>

// Starts the attribution SDK before its first frame. The attribution events themselves are sent
// by the ad facade.
class AttributionManager : public engine::Component {
public:
    AttributionManager();

    std::string Key;       // the attribution SDK key, from the settings; never logged
    std::string IOSAppID;  // authored; not used on this platform

    void OnStart() override;
};
