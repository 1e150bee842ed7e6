#pragma once

#include "engine/core/Ticks.h"
#include "engine/sdk/Subscription.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::sdk {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
std::string_view ToString(DependencyStatus status);

using ParameterValue = std::variant<std::int64_t, double, std::string>;

struct EventParameter {
    std::string name;
    ParameterValue value;
    bool operator==(const EventParameter&) const = default;
};

// How the remote-configuration service may be asked: a fetch within the minimum interval of the
// last one that reached the service is throttled. A time-out of 0 means the SDK's own.
struct RemoteConfigSettings {
    std::uint64_t minimumFetchIntervalMs = 12ull * 60 * 60 * 1000;
    std::uint64_t fetchTimeoutMs = 0;
};

enum class FetchTaskState { Completed, Cancelled, Faulted };

struct FetchResult {
    FetchTaskState state = FetchTaskState::Completed;
    bool activated = false;   // newer fetched values became active
    std::string error;        // the fault's full text
};

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Error, Throttled };
std::string_view ToString(LastFetchStatus status);
std::string_view ToString(FetchFailureReason reason);

struct FetchInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFailureReason = FetchFailureReason::None;
    Ticks fetchTime = 0;      // of the last fetch that reached the service, on the SDK clock
};

enum class ValueSource { Static, Remote };

// A remote value as text; a key the service never sent reads as empty static text.
struct RemoteValue {
    std::string text;
    ValueSource source = ValueSource::Static;
};

struct PushMessage {
    std::string messageId;
    std::string from;
    std::string title;
    std::string body;
    std::vector<std::pair<std::string, std::string>> data;
};

// The analytics, remote-configuration and messaging SDK. One for the whole run. Answers and
// reports arrive on the main thread, never inside the call that asked.
//
// Remote values come in two layers: a fetch copies the service's values into the fetched layer,
// activation makes the fetched layer the active one, and GetValue reads the active layer.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual Subscription CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;

    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, const ParameterValue& value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) = 0;

    Signal<const std::string&> tokenReceived{"messaging.tokenReceived"};
    Signal<const PushMessage&> messageReceived{"messaging.messageReceived"};

    // Takes effect at once; there is nothing to wait for.
    virtual void SetRemoteConfigSettings(const RemoteConfigSettings& settings) = 0;
    // Fetches (unless throttled), then activates what was fetched.
    virtual Subscription FetchAndActivate(std::function<void(const FetchResult&)> done) = 0;
    virtual FetchInfo fetchInfo() const = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

} // namespace engine::sdk
