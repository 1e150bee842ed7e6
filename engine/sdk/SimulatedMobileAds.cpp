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
    return "asset";
}
} // namespace

// ---------------------------------------------------------------- the handed-out objects

class SimulatedMobileAds::AppOpenAdImpl final : public AppOpenAd, public std::enable_shared_from_this<AppOpenAdImpl> {
public:
    AppOpenAdImpl(SimulatedMobileAds& sim, std::string adUnitId, AdUnitScript script)
        : sim_(sim), alive_(sim.lifetime()), adUnitId_(std::move(adUnitId)), script_(std::move(script)) {}

    const std::string& adUnitId() const override { return adUnitId_; }
    bool CanShow() const override { return !alive_.expired() && !destroyed_ && !used_ && script_.canShow; }
    void Show() override {
        if (!alive_.expired()) sim_.ShowAppOpen(shared_from_this());
    }
    void Destroy() override {
        if (!alive_.expired()) sim_.Call("AppOpenAd.Destroy", {adUnitId_});
        destroyed_ = true;
    }

    SimulatedMobileAds& sim_;
    std::weak_ptr<char> alive_;
    std::string adUnitId_;
    AdUnitScript script_;
    bool destroyed_ = false;
    bool used_ = false;
};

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
        registered_.clear();
    }

    bool Registered(const GameObject& object) const {
        return !destroyed_ && std::any_of(registered_.begin(), registered_.end(),
                                          [&](const Ref<GameObject>& r) { return r.Get() == &object; });
    }
    bool destroyed() const { return destroyed_; }

    // Reports about this ad come from its loader.
    void Report(const std::string& name, Signal<> NativeAdLoader::*signal) {
        std::weak_ptr<NativeAdLoaderImpl> loader = loader_;
        sim_.Report(0, fromWorker_, name, {adUnitId()}, [loader, signal] {
            if (auto l = loader.lock()) ((*l).*signal).Raise();
        });
    }

private:
    void Add(const std::string& what, const std::vector<GameObject*>& objects) {
        if (alive_.expired()) return;
        std::string names;
        for (GameObject* o : objects) names += (names.empty() ? "" : ",") + (o ? o->name() : std::string("(none)"));
        sim_.Call("NativeAd.Register", {adUnitId(), what, names});
        if (destroyed_) return;
        for (GameObject* o : objects)
            if (o) registered_.emplace_back(o);
        // The network counts the impression once the ad's widgets are registered.
        if (!impressionCounted_ && !registered_.empty()) {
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
        initialized_ = true;
        Deliver(script_.reportsFromWorker, "mobileAds.initialized", {}, [reply] { reply("mobileAds.initialized"); });
    });
    return std::move(subscription);
}

// ---------------------------------------------------------------- app-open ads

Subscription SimulatedMobileAds::LoadAppOpenAd(const std::string& adUnitId, AppOpenLoaded done) {
    Call("LoadAppOpenAd", {adUnitId});
    auto [reply, subscription] = Reply<std::shared_ptr<AppOpenAd>, std::optional<AdError>>::Bind(std::move(done));
    const AdUnitScript script = units_.Get(adUnitId);
    After(script.loadDelay, [this, adUnitId, script, reply = std::move(reply)] {
        if (!script.fill) {
            AdError error = script.noFillError;
            Deliver(script.reportsFromWorker, "appOpen.loadFailed", {adUnitId, error.message},
                    [reply, error] { reply("appOpen.loadFailed", nullptr, error); });
            return;
        }
        auto ad = std::make_shared<AppOpenAdImpl>(*this, adUnitId, script);
        Deliver(script.reportsFromWorker, "appOpen.loaded", {adUnitId},
                [reply, ad] { reply("appOpen.loaded", ad, std::nullopt); });
    });
    return std::move(subscription);
}

void SimulatedMobileAds::ShowAppOpen(const std::shared_ptr<AppOpenAdImpl>& ad) {
    Call("AppOpenAd.Show", {ad->adUnitId()});
    std::weak_ptr<AppOpenAdImpl> weak = ad;
    if (ad->destroyed_ || ad->used_ || !ad->script_.canShow) {
        AdError error{AdError::kNotReady, ad->used_ ? "The ad was already shown" : "The ad cannot be shown"};
        Report(0, ad->script_.reportsFromWorker, "appOpen.failedToOpen", {ad->adUnitId(), error.message}, [weak, error] {
            if (auto a = weak.lock(); a && !a->destroyed_) a->failedToOpen.Raise(error);
        });
        return;
    }
    ad->used_ = true;
    After(0, [this, weak, script = ad->script_] { PresentAppOpen(weak, script); });
}

void SimulatedMobileAds::PresentAppOpen(const std::weak_ptr<AppOpenAdImpl>& weak, const AdUnitScript& script) {
    auto ad = weak.lock();
    if (!ad) return;
    const std::string unit = ad->adUnitId();
    const bool worker = script.reportsFromWorker;
    // Reports of a destroyed ad are dropped; the application's pause is undone all the same.
    auto raise = [weak](auto&& signalOf) {
        return [weak, signalOf] {
            if (auto a = weak.lock(); a && !a->destroyed_) signalOf(*a);
        };
    };
    auto failed = [&](const AdError& error) {
        Deliver(worker, "appOpen.failedToOpen", {unit, error.message},
                raise([error](AppOpenAdImpl& a) { a.failedToOpen.Raise(error); }));
    };
    if (!script.displays) {
        failed(script.displayError);
        return;
    }
    const bool pause = script.pausesApplication;
    SimulatedScreen::CardHandlers handlers;
    handlers.closed = Guarded([this, unit, worker, pause, closed = raise([](AppOpenAdImpl& a) { a.closed.Raise(); })] {
        Deliver(worker, "appOpen.closed", {unit}, [this, pause, closed] {
            if (pause) context().SetApplicationPaused(false);
            closed();
        });
    });
    if (!screen().ShowCard(CardKind::AppOpen, "App-open ad", script.networkName, std::move(handlers))) {
        failed({AdError::kAlreadyShowing, "Another ad is on screen"});
        return;
    }
    auto opened = raise([](AppOpenAdImpl& a) { a.opened.Raise(); });
    Deliver(worker, "appOpen.opened", {unit}, [this, pause, opened] {
        if (pause) context().SetApplicationPaused(true);
        opened();
    });
    Deliver(worker, "appOpen.impression", {unit}, raise([](AppOpenAdImpl& a) { a.impression.Raise(); }));
    AdValue value{static_cast<std::int64_t>(std::llround(script.revenue * 1e6)), "USD"};
    Deliver(worker, "appOpen.paid", {unit, ArgText(value.valueMicros)},
            raise([value](AppOpenAdImpl& a) { a.paid.Raise(value); }));
}

// ---------------------------------------------------------------- native ads

std::shared_ptr<NativeAdLoader> SimulatedMobileAds::CreateNativeAdLoader(const std::string& adUnitId) {
    Call("CreateNativeAdLoader", {adUnitId});
    return std::make_shared<NativeAdLoaderImpl>(*this, adUnitId);
}

void SimulatedMobileAds::LoadNative(const std::shared_ptr<NativeAdLoaderImpl>& loader) {
    Call("NativeAdLoader.Load", {loader->adUnitId()});
    const AdUnitScript script = units_.Get(loader->adUnitId());
    // The load holds its loader until it reports, as a network request would.
    After(script.loadDelay, [this, loader, script] {
        const std::string& unit = loader->adUnitId();
        if (!script.fill) {
            std::string message = script.noFillError.message;
            Deliver(script.reportsFromWorker, "native.failedToLoad", {unit, message},
                    [loader, message] { loader->failedToLoad.Raise(message); });
            return;
        }
        auto ad = std::make_shared<NativeAdImpl>(*this, loader, script);
        std::erase_if(natives_, [](const std::weak_ptr<NativeAdImpl>& w) { return w.expired(); });
        natives_.push_back(ad);
        Deliver(script.reportsFromWorker, "native.loaded", {unit}, [loader, ad] {
            std::shared_ptr<NativeAd> handed = ad;
            loader->loaded.Raise(handed);
        });
    });
}

std::vector<std::shared_ptr<NativeAd>> SimulatedMobileAds::LiveNativeAds() const {
    std::vector<std::shared_ptr<NativeAd>> out;
    for (const auto& weak : natives_)
        if (auto ad = weak.lock(); ad && !ad->destroyed()) out.push_back(ad);
    return out;
}

bool SimulatedMobileAds::ClickNativeAsset(const GameObject& object) {
    for (const auto& weak : natives_) {
        auto ad = weak.lock();
        if (!ad || !ad->Registered(object)) continue;
        Call("ClickNativeAsset", {ad->adUnitId(), object.name()});
        ad->Report("native.clicked", &NativeAdLoader::clicked);
        ad->Report("native.opening", &NativeAdLoader::opening);
        return true;
    }
    return false;
}

} // namespace engine::sdk
