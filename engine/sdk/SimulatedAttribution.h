#pragma once

#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/SimulationBase.h"

namespace engine::sdk {

// The attribution SDK, simulated: it keeps what it was sent. Events and records sent before
// Start are kept too, marked as such; the service would hold them until the start.
class SimulatedAttribution final : public AttributionSdk, public SimulationBase {
public:
    struct SentEvent {
        std::string name;
        AttributionValues values;
        bool afterStart = false;
    };
    struct SentRevenue {
        AdRevenueRecord record;
        AttributionValues parameters;
        bool afterStart = false;
    };

    explicit SimulatedAttribution(SimulationContext& context) : SimulationBase(context) {}

    void Initialize(const std::string& key, const std::string& appId) override;
    void Start() override;
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenueRecord& record, const AttributionValues& parameters) override;

    const std::string& key() const { return key_; }
    bool started() const { return started_; }
    const std::vector<SentEvent>& events() const { return events_; }
    const std::vector<SentRevenue>& revenues() const { return revenues_; }

private:
    std::string key_;
    bool started_ = false;
    std::vector<SentEvent> events_;
    std::vector<SentRevenue> revenues_;
};

} // namespace engine::sdk
