#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine::sdk {

// Event values and revenue parameters, in the order they were given.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AdRevenueRecord {
    std::string monetizationNetwork;
    std::string mediationNetwork;   // the attribution service's name for the mediation platform
    std::string currency;
    double revenue = 0.0;
};

// The attribution SDK: started with a key, then sent custom events and ad revenue records.
// One for the whole run. Its calls report nothing back.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    virtual void Initialize(const std::string& key, const std::string& appId) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record, const AttributionValues& parameters) = 0;
};

} // namespace engine::sdk
