#pragma once

#include <string>
#include <string_view>
#include <vector>

// The services' values that content/settings.json holds under "services": SDK keys, ad unit
// ids, the consent test devices, capping seconds and the bounds of remote values. Keys and ids
// are handed to the SDKs and never written to a log.
struct ServicesSettings {
    // "services/adUnits/<name>", empty when absent.
    static std::string AdUnit(std::string_view name);
    static std::string MediationSdkKey();
    static std::string AttributionKey();
    // How the analytics and attribution services name the mediation platform.
    static std::string MediationPlatformName();
    static std::string AttributionMediationNetwork();
    static std::vector<std::string> ConsentTestDeviceIds();
    static int InterstitialCappingSeconds();
    static float AppOpenCappingSeconds();
    static bool IsTestOnMobile();

    struct Bounds {
        int min;
        int max;
        int Clamp(int value) const { return value < min ? min : (value > max ? max : value); }
    };
    // "services/remote/bounds/<member>"; a missing or reversed pair gives the fallback.
    static Bounds RemoteBounds(std::string_view member, Bounds fallback);
};
