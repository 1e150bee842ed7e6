#pragma once

#include "engine/core/Event.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "game/foundation/SingletonGame.h"
#include "game/services/remote/RemoteData.h"

#include <optional>
#include <string>
#include <string_view>

// Starts the analytics, remote-configuration and messaging SDK when it is created: puts the
// built-in ad settings in force, checks the SDK's dependencies, switches analytics on, hooks
// the messaging events, sets the fetch policy, fetches and activates, and applies "ad_config"
// to the ad components. Every copy runs the whole start-up, so a scene that holds one puts the
// built-in settings back in force until its own fetch answers.
class RemoteServicesExecute : public Quillon::SingletonGame<RemoteServicesExecute> {
public:
    static constexpr std::string_view AdConfigKey = "ad_config";
    static constexpr std::uint64_t ReleaseFetchIntervalMs = 21600000;  // 6 hours

    RemoteServicesExecute();

    bool isTestOnMobile = true;  // from the settings: fetch without a cache
    engine::sdk::DependencyStatus dependencyStatus = engine::sdk::DependencyStatus::UnavailableOther;
    // The remote services were started; never cleared. Gates the ad analytics events.
    static inline bool isRemoteServicesInitialized = false;
    // A capping value for AdsCapping; nothing raises it.
    engine::Event<int> OnTimeCappingInter;
    // The ad settings in force.
    static inline ::RemoteData RemoteData = ::RemoteData::BuiltIn();
    // Builds with assertions on fetch without a cache, whatever isTestOnMobile says.
#ifdef NDEBUG
    static inline bool IsDebugBuild = false;
#else
    static inline bool IsDebugBuild = true;
#endif

    void OnWake() override;
    virtual void OnMessageReceived(const engine::sdk::PushMessage& message);
    virtual void OnTokenReceived(const std::string& token);

    void InitRemote();
    void InitializeRemoteServices();
    void FetchDataAsync();
    void DisplayData();

    // An "ad_config" text as a record: a JSON object whose present members are all 32-bit
    // integers (others are ignored), with aoa_capping and time_skip_native clamped to the
    // bounds in the settings. None, with the reason, for anything else, "null" included.
    static std::optional<::RemoteData> ParseAdConfig(std::string_view text, std::string& error);

private:
    void OnDependencies(engine::sdk::DependencyStatus status);
    void OnFetched(const engine::sdk::FetchResult& result);

    engine::sdk::Subscription dependencies_;
    engine::sdk::Subscription fetch_;
    engine::sdk::Subscription messages_;
    engine::sdk::Subscription tokens_;
};
