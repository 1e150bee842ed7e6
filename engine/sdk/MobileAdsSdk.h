#pragma once

#include "engine/sdk/AdTypes.h"
#include "engine/sdk/ConsentModule.h"
#include "engine/sdk/Subscription.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace engine::sdk {

// One loaded full-screen ad of the mobile ads SDK (an app-open or an interstitial ad), owned by
// whoever loaded it. It shows at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual const std::string& adUnitId() const = 0;
    // How the network describes the fill (its response id and the filling network), for logs;
    // never the ad unit id.
    virtual std::string responseInfo() const = 0;
    // False once shown or destroyed, or when the network refuses to show it.
    virtual bool CanShow() const = 0;
    // Reports `opened` (the application pauses) and later `closed`, or `failedToOpen`.
    virtual void Show() = 0;
    // After this the ad reports nothing more.
    virtual void Destroy() = 0;

    Signal<> opened;
    Signal<const AdError&> failedToOpen;
    Signal<> closed;
    Signal<> clicked;
    Signal<> impression;
    Signal<const AdValue&> paid;

protected:
    // `format` names the reports: "appOpen" gives "appOpen.opened", ...
    explicit FullScreenAd(const std::string& format)
        : opened(format + ".opened"), failedToOpen(format + ".failedToOpen"), closed(format + ".closed"),
          clicked(format + ".clicked"), impression(format + ".impression"), paid(format + ".paid") {}
};

using AppOpenAd = FullScreenAd;
using InterstitialAd = FullScreenAd;

enum class NativeAsset { Icon, Headline, Body, CallToAction, Advertiser, AdChoicesLogo };

// A loaded native ad: its assets, drawn by the game's own widgets. The game registers the object
// that shows each asset, so that the network counts impressions and clicks on it.
class NativeAd {
public:
    virtual ~NativeAd() = default;
    virtual const std::string& adUnitId() const = 0;
    virtual const std::optional<NativeImage>& icon() const = 0;
    virtual const std::vector<NativeImage>& images() const = 0;
    virtual const std::string& headline() const = 0;
    virtual const std::string& body() const = 0;
    virtual const std::string& callToAction() const = 0;
    virtual const std::string& advertiser() const = 0;
    virtual const std::optional<NativeImage>& adChoicesLogo() const = 0;

    virtual void Register(NativeAsset asset, GameObject& object) = 0;
    virtual void RegisterImages(const std::vector<GameObject*>& objects) = 0;
    // The ad reports nothing more and forgets its registrations.
    virtual void Destroy() = 0;
};

// Loads native ads for one unit. Its reports about the ads it loaded (clicked, opening, ...) come
// from it as long as one of those ads lives.
class NativeAdLoader {
public:
    virtual ~NativeAdLoader() = default;
    virtual const std::string& adUnitId() const = 0;
    // One load; reports `loaded` with the ad or `failedToLoad` with the network's message.
    virtual void Load() = 0;

    Signal<const std::shared_ptr<NativeAd>&> loaded{"native.loaded"};
    Signal<const std::string&> failedToLoad{"native.failedToLoad"};
    Signal<> clicked{"native.clicked"};
    Signal<> closed{"native.closed"};
    Signal<> opening{"native.opening"};     // the player tapped an ad and the network opens its page
    Signal<> impression{"native.impression"};
};

// The mobile ads SDK: app-open, interstitial and native ads and its consent module. One for the whole run.
// Every report and callback arrives on the main thread, never inside the call that caused it.
class MobileAdsSdk {
public:
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error)>;
    using InterstitialLoaded = std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<AdError> error)>;

    virtual ~MobileAdsSdk() = default;

    // `done` runs once the SDK has started; every call starts it again and gets its own answer.
    virtual Subscription Initialize(std::function<void()> done) = 0;
    // Exactly one of the ad and the error is set.
    virtual Subscription LoadAppOpenAd(const std::string& adUnitId, AppOpenLoaded done) = 0;
    // Exactly one of the ad and the error is set.
    virtual Subscription LoadInterstitialAd(const std::string& adUnitId, InterstitialLoaded done) = 0;
    virtual std::shared_ptr<NativeAdLoader> CreateNativeAdLoader(const std::string& adUnitId) = 0;
    virtual ConsentModule& consent() = 0;
};

} // namespace engine::sdk
