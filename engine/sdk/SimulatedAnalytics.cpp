/*
 * Simulates analytics events, push messaging and remote configuration from one script. Remote
 * values pass through three maps: what the server holds, what the last successful fetch copied,
 * and the active values that GetValue reads. Version numbers tell whether the fetched map still
 * has to be activated. Calls with a callback bind it to a reply, hand back the subscription, and
 * answer after a scripted delay.
 */
#include "engine/sdk/SimulatedAnalytics.h"

namespace engine::sdk {

std::string_view ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}

std::string_view ToString(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::NoFetchYet: return "NoFetchYet";
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
    }
    return "Unknown";
}

std::string_view ToString(FetchFailureReason reason) {
    switch (reason) {
    case FetchFailureReason::None: return "None";
    case FetchFailureReason::Error: return "Error";
    case FetchFailureReason::Throttled: return "Throttled";
    }
    return "Unknown";
}

namespace {
// Gives the logged form of a parameter: the name "level" with the text "boss" becomes
// "level=boss". The visitor needs an overload for each type the variant can hold.
std::string ParameterText(const std::string& name, const ParameterValue& value) {
    struct Text {
        std::string operator()(std::int64_t v) const { return ArgText(v); }
        std::string operator()(double v) const { return ArgText(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return name + "=" + std::visit(Text{}, value);
}
} // namespace

// ---------------------------------------------------------------- start-up and messaging

Subscription SimulatedAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    Call("CheckAndFixDependencies");
    auto [reply, subscription] = Reply<DependencyStatus>::Bind(std::move(done));
    After(script_.dependencyDelay, [this, reply = std::move(reply)] {
        // The status is read when the delay ends, so a script changed after the call still decides
        // the answer.
        DependencyStatus status = script_.dependencies;
        Deliver(script_.reportsFromWorker, "analytics.dependencies", {std::string(ToString(status))},
                [reply, status] { reply("analytics.dependencies", status); });
        // Several successful checks bring one token. The flag is set when the token is scheduled,
        // so a check that ends before it arrives queues no second one. An empty token leaves the
        // flag unset, and a later check can still send one.
        if (status == DependencyStatus::Available && !tokenReported_ && !script_.pushToken.empty()) {
            tokenReported_ = true;
            std::string token = script_.pushToken;
            After(script_.tokenDelay, [this, token] { RefreshToken(token); });
        }
    });
    // A structured binding is not moved implicitly on return, hence the explicit move.
    return std::move(subscription);
}

void SimulatedAnalytics::RefreshToken(std::string token) {
    // The log gets a fixed word in place of the token; the event carries the real one.
    Report(0, script_.reportsFromWorker, "messaging.tokenReceived", {"(token)"},
           [this, token = std::move(token)] { tokenReceived.Raise(token); });
}

void SimulatedAnalytics::DeliverMessage(PushMessage message) {
    Report(0, script_.reportsFromWorker, "messaging.messageReceived", {message.messageId, message.title},
           [this, message = std::move(message)] { messageReceived.Raise(message); });
}

// ---------------------------------------------------------------- events

void SimulatedAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    Call("SetAnalyticsCollectionEnabled", {ArgText(enabled)});
    collectionEnabled_ = enabled;
}

// The short forms go through the overload that takes a vector, so an event is logged and stored
// once whichever form is used.
void SimulatedAnalytics::LogEvent(const std::string& name) { LogEvent(name, std::vector<EventParameter>{}); }

void SimulatedAnalytics::LogEvent(const std::string& name, const std::string& parameter, const ParameterValue& value) {
    LogEvent(name, std::vector<EventParameter>{{parameter, value}});
}

void SimulatedAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    std::vector<std::string> args{name};
    for (const auto& p : parameters) args.push_back(ParameterText(p.name, p.value));
    Call("LogEvent", std::move(args));
    // Events are kept with collection off too, marked with the setting at that moment; switching
    // it later does not alter them.
    AppendBounded(events_, LoggedEvent{name, parameters, collectionEnabled_}, SdkLog::kKeep);
}

// ---------------------------------------------------------------- remote configuration

void SimulatedAnalytics::SetRemoteConfigSettings(const RemoteConfigSettings& settings) {
    Call("SetRemoteConfigSettings", {std::to_string(settings.minimumFetchIntervalMs) + " ms interval",
                                     std::to_string(settings.fetchTimeoutMs) + " ms time-out"});
    // The new interval also applies to the fetch already made, because Throttled reads the
    // settings at each check.
    settings_ = settings;
}

// A change here stays invisible to GetValue until a fetch copies the server's map and activates
// it.
void SimulatedAnalytics::SetServerValue(const std::string& key, std::string text) { server_[key] = std::move(text); }
void SimulatedAnalytics::RemoveServerValue(const std::string& key) { server_.erase(key); }

std::optional<std::string> SimulatedAnalytics::FetchedValue(const std::string& key) const {
    auto it = fetched_.find(key);
    if (it == fetched_.end()) return std::nullopt;
    return it->second;
}

// Values fetched but not yet activated are not seen here; a key without an active value gives a
// default-made result.
RemoteValue SimulatedAnalytics::GetValue(const std::string& key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return {it->second, ValueSource::Remote};
}

Subscription SimulatedAnalytics::FetchAndActivate(std::function<void(const FetchResult&)> done) {
    Call("FetchAndActivate");
    auto [reply, subscription] = Reply<const FetchResult&>::Bind(std::move(done));
    // Pending shows at once, while the failure reason keeps its earlier value until the fetch
    // completes.
    info_.lastFetchStatus = LastFetchStatus::Pending;
    After(script_.fetchDelay, [this, reply = std::move(reply)] { CompleteFetch(reply); });
    return std::move(subscription);
}

bool SimulatedAnalytics::Throttled() const {
    // Before the first successful server fetch there is nothing to measure from, so no interval
    // applies.
    if (!lastServerFetch_) return false;
    // Milliseconds to ticks is exact: a second has a whole number of ticks per millisecond.
    const auto interval = static_cast<Ticks>(settings_.minimumFetchIntervalMs) * (kTicksPerSecond / 1000);
    // With an interval of 60000 ms, a fetch 59999 ms after the last is held back and one at
    // exactly 60000 ms goes through. Failed and throttled attempts do not restart the interval.
    return now() - *lastServerFetch_ < interval;
}

bool SimulatedAnalytics::Activate() {
    // Versions are compared, not contents: fetching identical values again still counts as an
    // activation. With fetched at 2 and active at 1 the map is copied and the result is true; a
    // second call returns false.
    if (fetchedVersion_ == activeVersion_) return false;
    active_ = fetched_;
    activeVersion_ = fetchedVersion_;
    return true;
}

// The script is read now, at the end of the delay. Cancel and Fault leave the maps alone, while
// Fail and Succeed both go on to Activate.
void SimulatedAnalytics::CompleteFetch(const Reply<const FetchResult&>& done) {
    FetchResult result;
    switch (script_.fetch) {
    case FetchOutcome::Cancel:
        result.state = FetchTaskState::Cancelled;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFailureReason = FetchFailureReason::Error;
        break;
    case FetchOutcome::Fault:
        result.state = FetchTaskState::Faulted;
        result.error = script_.fetchError;
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFailureReason = FetchFailureReason::Error;
        break;
    case FetchOutcome::Fail:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFailureReason = FetchFailureReason::Error;
        // A failed fetch can still activate values that an earlier one left waiting.
        result.activated = Activate();
        break;
    case FetchOutcome::Succeed:
        // A throttled fetch ends as a failure in info_, though the task itself is neither
        // cancelled nor faulted, and the server count stays the same.
        if (Throttled()) {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFailureReason = FetchFailureReason::Throttled;
        } else {
            ++serverFetches_;
            lastServerFetch_ = now();
            fetched_ = server_;
            ++fetchedVersion_;
            // Replacing the whole record also stamps the time; the failing branches leave that
            // time as it was.
            info_ = {LastFetchStatus::Success, FetchFailureReason::None, now()};
        }
        result.activated = Activate();
        break;
    }
    // The texts are indexed by the number of the task state, so they must keep the order of its
    // enumerators.
    static constexpr std::string_view kStates[] = {"completed", "cancelled", "faulted"};
    Deliver(script_.reportsFromWorker, "remoteConfig.fetchAndActivate",
            {std::string(kStates[static_cast<int>(result.state)]), std::string(ToString(info_.lastFetchStatus)),
             std::string(ToString(info_.lastFailureReason))},
            [done, result] { done("remoteConfig.fetchAndActivate", result); });
}

} // namespace engine::sdk
