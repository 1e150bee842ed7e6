/*
 * Turns the "services" part of the settings into typed values. Simple values are read anew at each
 * call and have a default where one is given. The list of test devices and the remote bounds are
 * checked as well: bad content there is logged and replaced or left out, so callers get a usable
 * value.
 */
#include "game/services/ServicesSettings.h"

#include "engine/content/Settings.h"
#include "engine/core/Log.h"

namespace {
// Path("adUnits", "banner") gives "services/adUnits/banner".
std::string Path(std::string_view group, std::string_view name) {
    std::string path = "services/";
    path += group;
    path += '/';
    path += name;
    return path;
}
} // namespace

std::string ServicesSettings::AdUnit(std::string_view name) { return engine::Settings::GetString(Path("adUnits", name)); }

std::string ServicesSettings::MediationSdkKey() { return engine::Settings::GetString("services/mediation/sdkKey"); }

std::string ServicesSettings::AttributionKey() { return engine::Settings::GetString("services/attribution/key"); }

std::string ServicesSettings::MediationPlatformName() {
    return engine::Settings::GetString("services/mediation/platformName", "mediation");
}

std::string ServicesSettings::AttributionMediationNetwork() {
    return engine::Settings::GetString("services/mediation/attributionNetworkId", "mediation");
}

// An absent list is normal and gives an empty result without a log line. In a list, bad entries
// are dropped one by one: ["a", 5, "b"] gives "a" and "b" and one error.
std::vector<std::string> ServicesSettings::ConsentTestDeviceIds() {
    std::vector<std::string> ids;
    const nlohmann::json* list = engine::Settings::Find("services/consent/testDeviceIds");
    if (!list) return ids;
    if (!list->is_array()) {
        engine::Log::Error("settings.json: services/consent/testDeviceIds must be a list of texts");
        return ids;
    }
    for (const auto& id : *list) {
        if (id.is_string()) ids.push_back(id.get<std::string>());
        else engine::Log::Error("settings.json: services/consent/testDeviceIds holds a value that is not a text");
    }
    return ids;
}

int ServicesSettings::InterstitialCappingSeconds() { return engine::Settings::GetInt("services/capping/interstitialSeconds", 0); }

float ServicesSettings::AppOpenCappingSeconds() {
    return static_cast<float>(engine::Settings::GetNumber("services/capping/appOpenSeconds", 0.0));
}

// True when the setting is absent; it must be set to false to turn this off.
bool ServicesSettings::IsTestOnMobile() { return engine::Settings::GetBool("services/remote/isTestOnMobile", true); }

// Each end falls back separately. With a fallback of 10 to 60, a node holding only min 20 gives 20
// to 60, while one holding only min 80 gives 80 to 60, which is logged and replaced by the whole
// fallback.
ServicesSettings::Bounds ServicesSettings::RemoteBounds(std::string_view member, Bounds fallback) {
    const std::string path = Path("remote/bounds", member);
    const nlohmann::json* node = engine::Settings::Find(path);
    if (!node) return fallback;
    Bounds bounds{engine::Settings::GetInt(path + "/min", fallback.min), engine::Settings::GetInt(path + "/max", fallback.max)};
    // Clamp relies on min not being above max: with 60 to 10 it would turn 30 into 60 and 70 into
    // 10.
    if (bounds.min > bounds.max) {
        engine::Log::Error("settings.json: " + path + " has its min above its max");
        return fallback;
    }
    return bounds;
}
