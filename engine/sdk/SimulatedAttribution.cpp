/*
 * Records what the application sends for attribution, with no service behind it. Values go to the
 * call record as name=value text, while the full structures are kept in bounded lists.
 */
#include "engine/sdk/SimulatedAttribution.h"

namespace engine::sdk {

namespace {
std::vector<std::string> ValueArgs(std::vector<std::string> args, const AttributionValues& values) {
    for (const auto& [name, value] : values) args.push_back(name + "=" + value);
    return args;
}
} // namespace

void SimulatedAttribution::Initialize(const std::string& key, const std::string& appId) {
    // Only the key's length goes into the record; key() still returns the whole text.
    Call("Initialize", {"(" + std::to_string(key.size()) + " characters)", appId});
    key_ = key;
}

void SimulatedAttribution::Start() {
    Call("Start");
    started_ = true;
}

void SimulatedAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    Call("SendEvent", ValueArgs({name}, values));
    // The flag is fixed at the moment of the call, so a later Start leaves earlier entries marked
    // false.
    AppendBounded(events_, SentEvent{name, values, started_}, SdkLog::kKeep);
}

void SimulatedAttribution::LogAdRevenue(const AdRevenueRecord& record, const AttributionValues& parameters) {
    Call("LogAdRevenue", ValueArgs({record.monetizationNetwork, record.mediationNetwork, record.currency,
                                    ArgText(record.revenue)},
                                   parameters));
    AppendBounded(revenues_, SentRevenue{record, parameters, started_}, SdkLog::kKeep);
}

} // namespace engine::sdk
