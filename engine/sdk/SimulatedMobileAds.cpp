/*
 * Simulates ad loading, showing and clicking from per-unit scripts. A full-screen load hands out
 * an ad object whose Show comes back here, uses the ad up and puts a card on the shared screen,
 * from which the opened, impression, paid and closed reports follow. A native load goes through a
 * loader object, which also carries the later reports of its ads. The objects handed out may
 * outlive the simulation, so they test a weak lifetime token before calling into it.
 */
#include "engine/sdk/SimulatedMobileAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

#include <algorithm>
#include <cmath>

namespace engine::sdk {

namespace {
std::string AssetName(NativeAsset asset) {
    switch (asset) {
    case NativeAsset::Icon: return "icon";
    case NativeAsset::Headline: return "headline";
    case NativeAsset::Body: return "body";
    case NativeAsset::CallToAction: return "callToAction";
    case NativeAsset::Advertiser: return "advertiser";
    case NativeAsset::AdChoicesLogo: return "adChoicesLogo";
    }
    // Reached only by a value outside the enumerators.
    return "asset";
}
} // namespace

// ---------------------------------------------------------------- the handed-out objects

// How the record and the screen name one full-screen format.
struct SimulatedMobileAds::FullScreenFormat {
    std::string call;    // "AppOpenAd": calls are "AppOpenAd.Show", ...
    std::string report;  // "appOpen": reports are "appOpen.loaded", ...
    std::string load;    // the SDK call that loads one
    CardKind card;
    std::string title;
};

// One loaded full-screen ad, good for a single Show. It has to be owned by a shared_ptr, because
// Show passes shared_from_this() on to the simulation.
class SimulatedMobileAds::FullScreenAdImpl final : public FullScreenAd,
                                                   public std::enable_shared_from_this<FullScreenAdImpl> {
public:
    FullScreenAdImpl(SimulatedMobileAds& sim, const FullScreenFormat& format, std::string adUnitId, AdUnitScript script,
                     int response)
        : FullScreenAd(format.report), sim_(sim), alive_(sim.lifetime()), format_(format), adUnitId_(std::move(adUnitId)),
          script_(std::move(script)), response_(response) {}

    const std::string& adUnitId() const override { return adUnitId_; }
    std::string responseInfo() const override {
        // The third filled full-screen load, of either format, gives "ResponseId: sim-3, Network:
        // " and the script's network name.
        return "ResponseId: sim-" + std::to_string(response_) + ", Network: " + script_.networkName;
    }
    bool CanShow() const override { return !alive_.expired() && !destroyed_ && !used_ && script_.canShow; }
    void Show() override {
        if (!alive_.expired()) sim_.ShowFullScreen(shared_from_this());
    }
    // The ad is marked destroyed even when the simulation is gone; only the record needs it alive.
    // Reports still under way check this flag before raising a signal.
    void Destroy() override {
        if (!alive_.expired()) sim_.Call(format_.call + ".Destroy", {adUnitId_});
        destroyed_ = true;
    }

    SimulatedMobileAds& sim_;
    // Expires with the simulation; sim_ may be used only while this has not.
    std::weak_ptr<char> alive_;
    // Refers to a function-local static in the load functions, so it stays valid for as long as an
    // ad can exist.
    const FullScreenFormat& format_;
    std::string adUnitId_;
    AdUnitScript script_;
    int response_;
    bool destroyed_ = false;
    // Set by the first accepted Show and not cleared again, even when the display then fails.
    bool used_ = false;
};

// A reusable source of native ads for one unit: each Load that fills makes a new ad. Load passes
// shared_from_this(), so a loader must be owned by a shared_ptr too.
class SimulatedMobileAds::NativeAdLoaderImpl final : public NativeAdLoader,
                                                     public std::enable_shared_from_this<NativeAdLoaderImpl> {
public:
    NativeAdLoaderImpl(SimulatedMobileAds& sim, std::string adUnitId)
        : sim_(sim), alive_(sim.lifetime()), adUnitId_(std::move(adUnitId)) {}

    const std::string& adUnitId() const override { return adUnitId_; }
    void Load() override {
        if (!alive_.expired()) sim_.LoadNative(shared_from_this());
    }

    SimulatedMobileAds& sim_;
    std::weak_ptr<char> alive_;
    std::string adUnitId_;
};

// One loaded native ad, with its content copied from the script at load time. It owns its loader,
// which supplies the unit id and the signals; the loader does not own the ad, so no ownership
// cycle arises.
class SimulatedMobileAds::NativeAdImpl final : public NativeAd {
public:
    NativeAdImpl(SimulatedMobileAds& sim, std::shared_ptr<NativeAdLoaderImpl> loader, const AdUnitScript& script)
        : sim_(sim), alive_(sim.lifetime()), loader_(std::move(loader)), content_(script.native),
          fromWorker_(script.reportsFromWorker) {}

    const std::string& adUnitId() const override { return loader_->adUnitId(); }
    const std::optional<NativeImage>& icon() const override { return content_.icon; }
    const std::vector<NativeImage>& images() const override { return content_.images; }
    const std::string& headline() const override { return content_.headline; }
    const std::string& body() const override { return content_.body; }
    const std::string& callToAction() const override { return content_.callToAction; }
    const std::string& advertiser() const override { return content_.advertiser; }
    const std::optional<NativeImage>& adChoicesLogo() const override { return content_.adChoicesLogo; }

    void Register(NativeAsset asset, GameObject& object) override { Add(AssetName(asset), {&object}); }
    void RegisterImages(const std::vector<GameObject*>& objects) override { Add("images", objects); }

    void Destroy() override {
        if (!alive_.expired()) sim_.Call("NativeAd.Destroy", {adUnitId()});
        destroyed_ = true;
        // With the list empty and the flag set, clicks no longer find this ad and further
        // registrations are recorded but not kept.
        registered_.clear();
    }

    // Compares object identity, not names.
    bool Registered(const GameObject& object) const {
        return !destroyed_ && std::any_of(registered_.begin(), registered_.end(),
                                          [&](const Ref<GameObject>& r) { return r.Get() == &object; });
    }
    bool destroyed() const { return destroyed_; }

    // Reports about this ad come from its loader.
    void Report(const std::string& name, Signal<> NativeAdLoader::*signal) {
        // Held weakly, so a pending report does not prolong the loader's life; if the loader has
        // gone, no signal is raised.
        std::weak_ptr<NativeAdLoaderImpl> loader = loader_;
        sim_.Report(0, fromWorker_, name, {adUnitId()}, [loader, signal] {
            if (auto l = loader.lock()) ((*l).*signal).Raise();
        });
    }

private:
    void Add(const std::string& what, const std::vector<GameObject*>& objects) {
        if (alive_.expired()) return;
        std::string names;
        // Null entries stay visible in the record: objects A, null and B give "A,(none),B".
        for (GameObject* o : objects) names += (names.empty() ? "" : ",") + (o ? o->name() : std::string("(none)"));
        sim_.Call("NativeAd.Register", {adUnitId(), what, names});
        // Comes after the record on purpose of order: a registration on a destroyed ad is logged
        // but has no effect.
        if (destroyed_) return;
        for (GameObject* o : objects)
            if (o) registered_.emplace_back(o);
        // The network counts the impression once the ad's widgets are registered.
        if (!impressionCounted_ && !registered_.empty()) {
            // Set before reporting, so registering asset by asset yields one impression per ad. A
            // call with nothing but null objects does not count.
            impressionCounted_ = true;
            Report("native.impression", &NativeAdLoader::impression);
        }
    }

    SimulatedMobileAds& sim_;
    std::weak_ptr<char> alive_;
    std::shared_ptr<NativeAdLoaderImpl> loader_;
    NativeAdContent content_;
    bool fromWorker_;
    bool destroyed_ = false;
    bool impressionCounted_ = false;
    std::vector<Ref<GameObject>> registered_;
};

// ---------------------------------------------------------------- start-up

Subscription SimulatedMobileAds::Initialize(std::function<void()> done) {
    Call("Initialize");
    auto [reply, subscription] = Reply<>::Bind(std::move(done));
    After(script_.initDelay, [this, reply = std::move(reply)] {
        // Set once the delay is over and before the reply, so a callback already sees
        // isInitialized() as true.
        initialized_ = true;
        Deliver(script_.reportsFromWorker, "mobileAds.initialized", {}, [reply] { reply("mobileAds.initialized"); });
    });
    return std::move(subscription);
}

// ---------------------------------------------------------------- app-open and interstitial ads

Subscription SimulatedMobileAds::LoadAppOpenAd(const std::string& adUnitId, AppOpenLoaded done) {
    // Static because pending loads and finished ads keep references to the format long after this
    // call returns.
    static const FullScreenFormat appOpen{"AppOpenAd", "appOpen", "LoadAppOpenAd", CardKind::AppOpen, "App-open ad"};
    return LoadFullScreen(appOpen, adUnitId, std::move(done));
}

Subscription SimulatedMobileAds::LoadInterstitialAd(const std::string& adUnitId, InterstitialLoaded done) {
    static const FullScreenFormat interstitial{"InterstitialAd", "interstitialAd", "LoadInterstitialAd",
                                               CardKind::Interstitial, "Interstitial ad"};
    return LoadFullScreen(interstitial, adUnitId, std::move(done));
}

Subscription SimulatedMobileAds::LoadFullScreen(const FullScreenFormat& format, const std::string& adUnitId,
                                                std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)> done) {
    Call(format.load, {adUnitId});
    auto [reply, subscription] = Reply<std::shared_ptr<FullScreenAd>, std::optional<AdError>>::Bind(std::move(done));
    // A copy taken at the call: later edits to the unit's script affect later loads, not this one
    // or the ad it produces.
    const AdUnitScript script = units_.Get(adUnitId);
    After(script.loadDelay, [this, &format, adUnitId, script, reply = std::move(reply)] {
        // The reply carries either a null ad with an error or an ad with no error.
        if (!script.fill) {
            AdError error = script.noFillError;
            Deliver(script.reportsFromWorker, format.report + ".loadFailed", {adUnitId, error.message},
                    [reply, error, &format] { reply(format.report + ".loadFailed", nullptr, error); });
            return;
        }
        // The counter moves only on a fill, so failed loads leave no gaps in the response ids.
        auto ad = std::make_shared<FullScreenAdImpl>(*this, format, adUnitId, script, ++responses_);
        Deliver(script.reportsFromWorker, format.report + ".loaded", {adUnitId},
                [reply, ad, &format] { reply(format.report + ".loaded", ad, std::nullopt); });
    });
    return std::move(subscription);
}

// Decides whether a Show is accepted. A refusal is reported through failedToOpen, not to the
// caller; an accepted one is passed to PresentFullScreen.
void SimulatedMobileAds::ShowFullScreen(const std::shared_ptr<FullScreenAdImpl>& ad) {
    const FullScreenFormat& format = ad->format_;
    Call(format.call + ".Show", {ad->adUnitId()});
    std::weak_ptr<FullScreenAdImpl> weak = ad;
    if (ad->destroyed_ || ad->used_ || !ad->script_.canShow) {
        // An ad already shown gets that message whatever else is wrong with it. For a destroyed ad
        // the refusal is recorded, but its signal stays silent.
        AdError error{AdError::kNotReady, ad->used_ ? "The ad was already shown" : "The ad cannot be shown"};
        Report(0, ad->script_.reportsFromWorker, format.report + ".failedToOpen", {ad->adUnitId(), error.message},
               [weak, error] {
                   if (auto a = weak.lock(); a && !a->destroyed_) a->failedToOpen.Raise(error);
               });
        return;
    }
    // Marked before the presentation is scheduled, so a second Show in between is refused instead
    // of presenting the ad twice.
    ad->used_ = true;
    // Only a weak pointer is carried along: if the application lets go of the ad first, nothing is
    // presented.
    After(0, [this, weak, script = ad->script_] { PresentFullScreen(weak, script); });
}

void SimulatedMobileAds::PresentFullScreen(const std::weak_ptr<FullScreenAdImpl>& weak, const AdUnitScript& script) {
    auto ad = weak.lock();
    if (!ad) return;
    const FullScreenFormat& format = ad->format_;
    const std::string unit = ad->adUnitId();
    const bool worker = script.reportsFromWorker;
    // Reports of a destroyed ad are dropped; the application's pause is undone all the same.
    auto raise = [weak](auto&& signalOf) {
        return [weak, signalOf] {
            if (auto a = weak.lock(); a && !a->destroyed_) signalOf(*a);
        };
    };
    // Captures by reference, so it may be called only within this function; the callback it
    // delivers holds its own copy of the error.
    auto failed = [&](const AdError& error) {
        Deliver(worker, format.report + ".failedToOpen", {unit, error.message},
                raise([error](FullScreenAdImpl& a) { a.failedToOpen.Raise(error); }));
    };
    // A scripted display failure ends here, before a card or a pause exists. The ad remains used.
    if (!script.displays) {
        failed(script.displayError);
        return;
    }
    // Copied so that closing undoes exactly what opening did.
    const bool pause = script.pausesApplication;
    SimulatedScreen::CardHandlers handlers;
    // Runs after this function has returned, hence the copies. Resuming sits outside the wrapped
    // signal, so it happens even if the ad has gone, and comes first so that closed listeners run
    // in a resumed application.
    handlers.closed = Guarded([this, &format, unit, worker, pause, closed = raise([](FullScreenAdImpl& a) { a.closed.Raise(); })] {
        Deliver(worker, format.report + ".closed", {unit}, [this, pause, closed] {
            if (pause) context().SetApplicationPaused(false);
            closed();
        });
    });
    // The screen can refuse the card. Nothing has been paused or reported as opened by then, so
    // the failure is the sole outcome.
    if (!screen().ShowCard(format.card, format.title, script.networkName, std::move(handlers))) {
        failed({AdError::kAlreadyShowing, "Another ad is on screen"});
        return;
    }
    auto opened = raise([](FullScreenAdImpl& a) { a.opened.Raise(); });
    Deliver(worker, format.report + ".opened", {unit}, [this, pause, opened] {
        // The pause is in place before opened listeners run.
        if (pause) context().SetApplicationPaused(true);
        opened();
    });
    Deliver(worker, format.report + ".impression", {unit}, raise([](FullScreenAdImpl& a) { a.impression.Raise(); }));
    // Revenue is turned into millionths: 0.0123 becomes 12300. Rounding matters because a binary
    // fraction just under the whole number would lose a unit if truncated.
    AdValue value{static_cast<std::int64_t>(std::llround(script.revenue * 1e6)), "USD"};
    Deliver(worker, format.report + ".paid", {unit, ArgText(value.valueMicros)},
            raise([value](FullScreenAdImpl& a) { a.paid.Raise(value); }));
}

// ---------------------------------------------------------------- native ads

std::shared_ptr<NativeAdLoader> SimulatedMobileAds::CreateNativeAdLoader(const std::string& adUnitId) {
    // Nothing loads yet; listeners can be attached before Load is called.
    Call("CreateNativeAdLoader", {adUnitId});
    return std::make_shared<NativeAdLoaderImpl>(*this, adUnitId);
}

void SimulatedMobileAds::LoadNative(const std::shared_ptr<NativeAdLoaderImpl>& loader) {
    Call("NativeAdLoader.Load", {loader->adUnitId()});
    // Copied at the call, as for full-screen loads.
    const AdUnitScript script = units_.Get(loader->adUnitId());
    // The load holds its loader until it reports, as a network request would.
    After(script.loadDelay, [this, loader, script] {
        // A reference is enough, because this callback holds the loader that owns the string.
        const std::string& unit = loader->adUnitId();
        if (!script.fill) {
            std::string message = script.noFillError.message;
            Deliver(script.reportsFromWorker, "native.failedToLoad", {unit, message},
                    [loader, message] { loader->failedToLoad.Raise(message); });
            return;
        }
        auto ad = std::make_shared<NativeAdImpl>(*this, loader, script);
        // Entries of released ads are dropped here, so the list does not grow with every load of a
        // long run.
        std::erase_if(natives_, [](const std::weak_ptr<NativeAdImpl>& w) { return w.expired(); });
        natives_.push_back(ad);
        // The callback owns the ad until the listeners have run. natives_ holds it weakly, so an
        // ad that no listener keeps disappears afterwards.
        Deliver(script.reportsFromWorker, "native.loaded", {unit}, [loader, ad] {
            std::shared_ptr<NativeAd> handed = ad;
            loader->loaded.Raise(handed);
        });
    });
}

// Ads come in the order in which they loaded. The result owns them, so holding on to it keeps
// released ads alive.
std::vector<std::shared_ptr<NativeAd>> SimulatedMobileAds::LiveNativeAds() const {
    std::vector<std::shared_ptr<NativeAd>> out;
    for (const auto& weak : natives_)
        if (auto ad = weak.lock(); ad && !ad->destroyed()) out.push_back(ad);
    return out;
}

// Finds the ad by registered object. If several ads registered the same one, the earliest loaded
// takes the click; destroyed ads are passed over because Registered is false for them.
bool SimulatedMobileAds::ClickNativeAsset(const GameObject& object) {
    for (const auto& weak : natives_) {
        auto ad = weak.lock();
        if (!ad || !ad->Registered(object)) continue;
        Call("ClickNativeAsset", {ad->adUnitId(), object.name()});
        // Listeners are told of the click before the opening.
        ad->Report("native.clicked", &NativeAdLoader::clicked);
        ad->Report("native.opening", &NativeAdLoader::opening);
        return true;
    }
    return false;
}

} // namespace engine::sdk
