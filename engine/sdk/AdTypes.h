#pragma once

#include "engine/core/Ticks.h"

#include <glm/vec4.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdk {

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

// The format's text in impression records: "INTER", "REWARDED", "BANNER", "MREC".
std::string_view ToString(AdFormat format);

// Where a banner or a medium rectangle sits on the screen.
enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };

std::string_view ToString(AdViewPosition position);

struct AdError {
    int code = 0;
    std::string message;

    static constexpr int kNoFill = 204;
    static constexpr int kNotInitialized = 1001;
    static constexpr int kNotReady = 1002;
    static constexpr int kAlreadyShowing = 1003;
    static constexpr int kDisplayFailed = 1004;
};

// One loaded or shown ad as the mediation SDK describes it in its reports.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;   // the network that filled the request
    std::string placement;     // given with the show, empty otherwise
    double revenue = 0.0;      // of this impression, in US dollars
    std::string revenuePrecision;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// The value of a paid impression on the mobile ads SDK, in millionths of the currency.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

// An image asset of a native ad. The simulation has no pixels: a name and a size the frontend
// draws as a placeholder.
struct NativeImage {
    std::string name;
    int width = 0;
    int height = 0;
};

struct NativeAdContent {
    std::string headline = "Simulated native ad";
    std::string body = "An ad drawn by the game's own widgets.";
    std::string callToAction = "Open";
    std::string advertiser = "Simulated Advertiser";
    std::optional<NativeImage> icon = NativeImage{"icon", 128, 128};
    std::vector<NativeImage> images = {NativeImage{"image", 1200, 628}};
    std::optional<NativeImage> adChoicesLogo = NativeImage{"ad-choices", 40, 40};
};

// When a rewarded card grants its reward: when its close countdown ends (before the close),
// just after the close, or not at all.
enum class RewardGrant { AtCountdownEnd, AfterClose, Never };

// How the simulation answers for one ad unit. Every field has a working default, so only what
// a test or a run cares about needs setting. Fields that do not apply to a format are ignored.
struct AdUnitScript {
    bool fill = true;                         // loads succeed
    Ticks loadDelay = TicksFromSeconds(0.5);
    AdError noFillError{AdError::kNoFill, "No fill"};
    bool displays = true;                     // a show reaches the screen
    AdError displayError{AdError::kDisplayFailed, "The ad failed to display"};
    bool canShow = true;                      // a loaded app-open ad says it can be shown
    bool pausesApplication = true;            // a full-screen card pauses the application
    RewardGrant reward = RewardGrant::AtCountdownEnd;
    Reward rewardItem{"reward", 1};
    std::string networkName = "Simulated Exchange";
    double revenue = 0.0025;                  // paid per impression, US dollars
    std::string revenuePrecision = "exact";
    bool reportsFromWorker = false;           // reports are posted from a worker thread
    NativeAdContent native;
};

// How an ad SDK starts: after a delay, answering from the main thread or a worker thread.
struct AdSdkStartScript {
    Ticks initDelay = TicksFromSeconds(0.5);
    bool reportsFromWorker = false;
};

// The scripts of a simulation's ad units. A unit is scripted from the defaults when first named,
// so change the defaults before naming units.
class AdUnitScripts {
public:
    AdUnitScript& defaults() { return defaults_; }
    AdUnitScript& operator[](const std::string& adUnitId) { return units_.try_emplace(adUnitId, defaults_).first->second; }
    AdUnitScript Get(const std::string& adUnitId) const {
        auto it = units_.find(adUnitId);
        return it == units_.end() ? defaults_ : it->second;
    }

private:
    AdUnitScript defaults_;
    std::map<std::string, AdUnitScript, std::less<>> units_;
};

} // namespace engine::sdk
