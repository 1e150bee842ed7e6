#pragma once

#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SimulationBase.h"

#include <map>
#include <optional>

namespace engine::sdk {

// The analytics, remote-configuration and messaging SDK, simulated. The script sets the
// dependency answer, the fetch outcome and the delays; SetServerValue plays the operators'
// console. Throttling follows the minimum fetch interval on the simulation clock: a throttled
// fetch completes with a failed status (reason Throttled) without reaching the service, and still
// activates values fetched earlier. The messaging token is reported once per run, after the
// first good dependency check.
class SimulatedAnalytics final : public AnalyticsSdk, public SimulationBase {
public:
    enum class FetchOutcome { Succeed, Fail, Cancel, Fault };

    struct Script {
        DependencyStatus dependencies = DependencyStatus::Available;
        Ticks dependencyDelay = TicksFromSeconds(0.3);
        FetchOutcome fetch = FetchOutcome::Succeed;
        std::string fetchError = "The remote configuration service could not be reached";
        Ticks fetchDelay = TicksFromSeconds(1);
        std::string pushToken = "simulated-push-token";
        Ticks tokenDelay = TicksFromSeconds(0.5);
        bool reportsFromWorker = false;
    };

    struct LoggedEvent {
        std::string name;
        std::vector<EventParameter> parameters;
        bool collected = true;   // analytics collection was on when it was logged
    };

    explicit SimulatedAnalytics(SimulationContext& context) : SimulationBase(context) {}

    Subscription CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, const ParameterValue& value) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    void SetRemoteConfigSettings(const RemoteConfigSettings& settings) override;
    Subscription FetchAndActivate(std::function<void(const FetchResult&)> done) override;
    FetchInfo fetchInfo() const override { return info_; }
    RemoteValue GetValue(const std::string& key) const override;

    // Scripting and inspection.
    Script& script() { return script_; }
    void SetServerValue(const std::string& key, std::string text);
    void RemoveServerValue(const std::string& key);
    std::optional<std::string> FetchedValue(const std::string& key) const;
    int serverFetches() const { return serverFetches_; }
    const std::vector<LoggedEvent>& events() const { return events_; }
    bool collectionEnabled() const { return collectionEnabled_; }
    const RemoteConfigSettings& remoteConfigSettings() const { return settings_; }
    // Reports a message or a new token, as the messaging service would.
    void DeliverMessage(PushMessage message);
    void RefreshToken(std::string token);

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    void CompleteFetch(const Reply<const FetchResult&>& done);
    bool Throttled() const;
    bool Activate();

    Script script_;
    bool collectionEnabled_ = true;
    bool tokenReported_ = false;
    std::vector<LoggedEvent> events_;
    RemoteConfigSettings settings_;
    FetchInfo info_;
    Values server_, fetched_, active_;
    int fetchedVersion_ = 0, activeVersion_ = 0;
    int serverFetches_ = 0;
    std::optional<Ticks> lastServerFetch_;
};

} // namespace engine::sdk
