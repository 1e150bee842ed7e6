/*
 * Carries the ad settings from start-up to the ad components through a chain of callbacks: the
 * dependency check answers, the start-up steps run, the fetch answers, and DisplayData reads,
 * checks and applies the text. Each stage looks the SDK up again and ends quietly when there is
 * none, which leaves the settings then in force. RemoteData is static, so every copy of the
 * component writes the same record. A fetched text replaces it as a whole and only after
 * ParseAdConfig has accepted it.
 */
#include "game/services/remote/RemoteServicesExecute.h"

#include "engine/core/Log.h"
#include "game/services/SdkAccess.h"
#include "game/foundation/DebugScreen.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ServicesSettings.h"
#include "game/services/ads/AdsAppOpenAds.h"
#include "game/services/ads/NativeAdFullManager.h"

#include <exception>
#include <sstream>

using engine::sdk::AnalyticsSdk;
using engine::sdk::FetchTaskState;

namespace {

// Null when there is no SDK set or the set has no analytics, so each caller tests the result.
// Callbacks call this again instead of holding a pointer taken when the request was made.
AnalyticsSdk* Analytics() {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    return sdks ? sdks->analytics : nullptr;
}

// One step of the start-up: a failure writes its line and stops the steps after it.
template <class F>
bool Step(const char* name, F&& step) {
    // Work done before the throw is not undone: if the token subscription fails, messages_ is
    // already set.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("InitializeRemoteServices ") + name + " Error: " + e.what());
    } catch (...) {
        // A thrown value that is not a std::exception has no text to log. Catching it here still
        // gives the && chain its false.
        engine::Log::Error(std::string("InitializeRemoteServices ") + name + " Error: unknown exception");
    }
    return false;
}

// The stream's default format adds no trailing zeros, so 1.5 seconds reads "1.5 s".
std::string SecondsText(engine::Ticks ticks) {
    std::ostringstream out;
    out << engine::SecondsFromTicks(ticks) << " s";
    return out.str();
}

// In seconds, like the field itself, so the upper end is one hour.
const ServicesSettings::Bounds kAoaCappingFallback{0, 3600};
const ServicesSettings::Bounds kTimeSkipNativeFallback{0, 30};

} // namespace

// The setting is read once per object and replaces the member's default of true.
RemoteServicesExecute::RemoteServicesExecute() : isTestOnMobile(ServicesSettings::IsTestOnMobile()) {}

void RemoteServicesExecute::OnWake() {
    MonoBase::OnWake();
    // Runs before the SDK is looked up, so the built-in values are in force even when there is no
    // SDK.
    InitRemote();
    AnalyticsSdk* analytics = Analytics();
    if (!analytics) return;
    try {
        // The callback holds a bare this; dependencies_ keeps the subscription for as long as the
        // component lives.
        dependencies_ = analytics->CheckAndFixDependencies([this](engine::sdk::DependencyStatus status) { OnDependencies(status); });
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CheckAndFixDependencies request failed: ") + e.what());
    }
}

void RemoteServicesExecute::InitRemote() {
    try {
        // Inside the class the name RemoteData means the static member, so the type needs the
        // leading "::".
        RemoteData = ::RemoteData::BuiltIn();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("InitRemote Error: ") + e.what());
    }
}

// The status is stored before it is tested, so a refusal can be read from dependencyStatus too.
// Any status but Available ends the start-up with the built-in settings in force.
void RemoteServicesExecute::OnDependencies(engine::sdk::DependencyStatus status) {
    dependencyStatus = status;
    if (status == engine::sdk::DependencyStatus::Available) {
        InitializeRemoteServices();
        return;
    }
    engine::Log::Error("Could not resolve all analytics dependencies: " + std::string(engine::sdk::ToString(status)));
}

void RemoteServicesExecute::InitializeRemoteServices() {
    AnalyticsSdk* analytics = Analytics();
    if (!analytics) return;
    // The && chain fixes the order and stops at the first failed step. The fetch policy has to be
    // handed over before the fetch that it governs.
    const bool started =
        Step("data collection", [&] {
            engine::Log::Info("Enabling data collection.");
            analytics->SetAnalyticsCollectionEnabled(true);
        }) &&
        Step("messaging", [&] {
            engine::Log::Info("Messaging initialized.");
            // The lambdas call virtual methods, so a derived class receives the events by
            // overriding the handlers, without subscribing again.
            messages_ = analytics->messageReceived.Subscribe([this](const engine::sdk::PushMessage& m) { OnMessageReceived(m); });
            tokens_ = analytics->tokenReceived.Subscribe([this](const std::string& token) { OnTokenReceived(token); });
        }) &&
        Step("remote config settings", [&] {
            engine::sdk::RemoteConfigSettings settings;
            if (isTestOnMobile || IsDebugBuild) {
                engine::Log::Info("Remote Config test mode: no cache, minimum fetch interval 0 ms.");
                settings.minimumFetchIntervalMs = 0;
            } else {
                engine::Log::Info("Remote Config release mode: cache of 6 hours, minimum fetch interval 21600000 ms.");
                // 6 h * 3600 s * 1000 ms = 21600000 ms. The log line above spells the number out,
                // so a new interval has to be changed in both places.
                settings.minimumFetchIntervalMs = ReleaseFetchIntervalMs;
            }
            settings.fetchTimeoutMs = 0;
            analytics->SetRemoteConfigSettings(settings);
        }) &&
        Step("fetch", [&] { FetchDataAsync(); });
    // Set without waiting for the fetch to answer, so true does not mean that remote values have
    // arrived.
    if (started) isRemoteServicesInitialized = true;
}

void RemoteServicesExecute::OnMessageReceived(const engine::sdk::PushMessage&) {}

void RemoteServicesExecute::OnTokenReceived(const std::string&) {}

void RemoteServicesExecute::FetchDataAsync() {
    AnalyticsSdk* analytics = Analytics();
    if (!analytics) return;
    engine::Log::Info("Fetching and Activating Remote Config data...");
    fetch_ = analytics->FetchAndActivate([this](const engine::sdk::FetchResult& result) { OnFetched(result); });
}

// Completed says only that the task ran to its end; whether the fetch itself worked is read from
// lastFetchStatus. A cancelled or faulted task returns early and leaves the settings in force
// untouched.
void RemoteServicesExecute::OnFetched(const engine::sdk::FetchResult& result) {
    switch (result.state) {
    case FetchTaskState::Cancelled:
        ServicesDebug::Line("Fetch và Activate dữ liệu bị hủy bỏ.", DebugScreen::red);
        engine::Log::Warning("Fetch và Activate dữ liệu bị hủy bỏ.");
        return;
    case FetchTaskState::Faulted:
        ServicesDebug::Line("Fetch và Activate dữ liệu gặp lỗi." + result.error, DebugScreen::red);
        engine::Log::Error("Fetch và Activate dữ liệu gặp lỗi: " + result.error);
        return;
    case FetchTaskState::Completed: break;
    }
    AnalyticsSdk* analytics = Analytics();
    if (!analytics) return;
    const engine::sdk::FetchInfo info = analytics->fetchInfo();
    const std::string completed =
        "Fetch and Activate completed! Last Status: " + std::string(engine::sdk::ToString(info.lastFetchStatus));
    engine::Log::Info(completed);
    ServicesDebug::Line(completed, DebugScreen::cyan);
    if (info.lastFetchStatus == engine::sdk::LastFetchStatus::Failure) {
        const std::string failed = "Fetch thất bại, lý do: " + std::string(engine::sdk::ToString(info.lastFailureReason));
        engine::Log::Warning(failed);
        ServicesDebug::Line(failed, DebugScreen::red);
    } else if (info.lastFetchStatus == engine::sdk::LastFetchStatus::Success) {
        engine::Log::Info("Remote data loaded and active (Last fetch time: " + SecondsText(info.fetchTime) + ").");
    }
    // The value the SDK holds as active, also after a failed fetch.
    DisplayData();
}

// Rejects on a read error, then on a missing record, then on any warning, so one bad member
// discards the whole text. The error text is written only when the result is none. A number out of
// range is no reason to reject: it is clamped and logged.
std::optional<::RemoteData> RemoteServicesExecute::ParseAdConfig(std::string_view text, std::string& error) {
    JsonReadResult<::RemoteData> read = JsonUtils::ParserDataFromJsonString<::RemoteData>(text);
    if (!read.Ok()) {
        error = read.error;
        return std::nullopt;
    }
    if (!read.record) {
        error = "ad_config holds no record";
        return std::nullopt;
    }
    if (!read.warnings.empty()) {
        error = read.warnings.front();
        for (std::size_t i = 1; i < read.warnings.size(); ++i) error += "; " + read.warnings[i];
        return std::nullopt;
    }
    ::RemoteData data = *read.record;
    // Corrects the value in place and logs only a real change. With the fallback bounds, an
    // aoa_capping of 5000 becomes 3600 and 120 stays as it is.
    auto clamp = [](int& value, const char* member, ServicesSettings::Bounds fallback) {
        const ServicesSettings::Bounds bounds = ServicesSettings::RemoteBounds(member, fallback);
        const int clamped = bounds.Clamp(value);
        if (clamped != value)
            engine::Log::Warning(std::string("ad_config: ") + member + " " + std::to_string(value) + " is out of bounds, " +
                                 std::to_string(clamped) + " is used");
        value = clamped;
    };
    // Only the two durations are clamped; the two show flags pass through as read.
    clamp(data.aoa_capping, "aoa_capping", kAoaCappingFallback);
    clamp(data.time_skip_native, "time_skip_native", kTimeSkipNativeFallback);
    return data;
}

void RemoteServicesExecute::DisplayData() {
    AnalyticsSdk* analytics = Analytics();
    if (!analytics) return;
    try {
        const std::string text = analytics->GetValue(std::string(AdConfigKey)).text;
        ServicesDebug::Line("Remote Data String: " + text, DebugScreen::white);
        if (text.empty()) {
            ServicesDebug::Line("ad_config lấy về bị rỗng hoặc null, giữ nguyên giá trị mặc định nội bộ.", DebugScreen::yellow);
            return;
        }
        std::string error;
        std::optional<::RemoteData> parsed = ParseAdConfig(text, error);
        if (!parsed) {
            // The settings in force stay, and nothing is pushed.
            ServicesDebug::Line("DisplayData Parsing Error: " + error, DebugScreen::red);
            engine::Log::Error("DisplayData Parsing Error: " + error);
            return;
        }
        // Stored before the components are told, so if one of them throws, the new record is
        // already in force.
        RemoteData = *parsed;
        // Without an end card the new time stays in RemoteData only, and the app-open ads still
        // get theirs.
        if (NativeAdFullHandler* endCard = NativeAdFullManager::FindEndCardHandler())
            endCard->ApplyRemoteConfig(0, 0, RemoteData.time_skip_native);
        AdsAppOpenAds::Instance()->ApplyRemoteConfig(RemoteData.aoa_capping);
    } catch (const std::exception& e) {
        ServicesDebug::Line(std::string("DisplayData Parsing Error: ") + e.what(), DebugScreen::red);
        engine::Log::Error(std::string("DisplayData Parsing Error: ") + e.what());
    }
}
