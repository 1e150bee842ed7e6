/*
 * Issues native ad loads to the mobile ads SDK and keeps each one alive apart from the scene that
 * asked for it. The manager's load methods meet in LoadAd, which enters a record in the world-wide
 * NativeAdLoads service, subscribes to the loader's reports and then starts the load. The first
 * report, success or failure, marks the record answered and runs the matching callback. Answered
 * records are removed later, when another load is added.
 */
#include "game/services/ads/AdNativeManager.h"

#include "game/services/SdkAccess.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ServicesSettings.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using engine::sdk::NativeAd;
using engine::sdk::NativeAdLoader;
using engine::sdk::Subscription;

// Native loads in flight and the loaders of loaded ads that report their opening; the world's,
// since the SDK lives for the whole run while the manager lives for a scene.
class NativeAdLoads : public engine::WorldService {
public:
    struct Load {
        std::shared_ptr<NativeAdLoader> loader;
        Subscription loaded, failed, opening;
        std::weak_ptr<NativeAd> ad;
        bool answered = false;
        bool keepForOpening = false;  // a loaded ad reports its opening through this loader
    };

    explicit NativeAdLoads(engine::World&) {}

    std::shared_ptr<Load> Add(std::shared_ptr<NativeAdLoader> loader) {
        // Answered loads are let go here rather than inside their own report: a failed load, or a
        // loaded ad nobody listens to or that was destroyed and dropped, needs its loader no more.
        std::erase_if(loads_, [](const std::shared_ptr<Load>& l) {
            // A record in flight has answered false and stays. One that failed goes at the next
            // Add; one that loaded with an onOpen stays until the last shared pointer to its ad is
            // gone, as the record holds the ad only weakly.
            return l->answered && (!l->keepForOpening || l->ad.expired());
        });
        auto load = std::make_shared<Load>();
        load->loader = std::move(loader);
        loads_.push_back(load);
        return load;
    }

private:
    std::vector<std::shared_ptr<Load>> loads_;
};

const glm::vec4 kLoadedColour = ServicesDebug::Rgb(0, 255, 0);
const glm::vec4 kFailedColour = ServicesDebug::Rgb(255, 0, 0);

} // namespace

AdNativeManager::AdNativeManager()
    : adUnitId_element(ServicesSettings::AdUnit("nativeElement")), adUnitId_high(ServicesSettings::AdUnit("nativeHigh")),
      adUnitId_medium(ServicesSettings::AdUnit("nativeMedium")), adUnitId_allPrice(ServicesSettings::AdUnit("nativeAllPrice")),
      adUnitId_aoa_high(ServicesSettings::AdUnit("nativeResumeHigh")),
      adUnitId_aoa_medium(ServicesSettings::AdUnit("nativeResumeMedium")),
      adUnitId_aoa_allPrice(ServicesSettings::AdUnit("nativeResumeAllPrice")) {}

void AdNativeManager::OnWake() {
    MonoBase::OnWake();
    engine::sdk::SdkServices* sdks = CurrentSdks();
    if (sdks && sdks->mobileAds) initialized_ = sdks->mobileAds->Initialize([] {});
}

std::string AdNativeManager::UnitLabel(const std::string& adUnitId) const {
    const std::pair<const std::string*, const char*> fields[] = {
        {&adUnitId_element, "adUnitId_element"},   {&adUnitId_high, "adUnitId_high"},
        {&adUnitId_medium, "adUnitId_medium"},     {&adUnitId_allPrice, "adUnitId_allPrice"},
        {&adUnitId_aoa_high, "adUnitId_aoa_high"}, {&adUnitId_aoa_medium, "adUnitId_aoa_medium"},
        {&adUnitId_aoa_allPrice, "adUnitId_aoa_allPrice"},
    };
    // The first match wins: if the high and medium fields hold the same id, both are logged as
    // adUnitId_high. An empty id is not compared, since it would match the first field left empty.
    for (const auto& [id, name] : fields)
        if (!adUnitId.empty() && *id == adUnitId) return name;
    return "native unit";
}

void AdNativeManager::LoadAd(const std::string& adUnitId, LoadedCallback onSuccess, std::function<void()> onFailed,
                             std::function<void()> onOpen) {
    engine::sdk::SdkServices* sdks = CurrentSdks();
    if (!sdks || !sdks->mobileAds) {
        // No SDK, no ad: answered as a failure at the next frame, like any other load.
        if (onFailed) world().queue().Post(std::move(onFailed));
        return;
    }
    const std::string label = UnitLabel(adUnitId);
    NativeAdLoads& loads = world().Service<NativeAdLoads>();
    std::shared_ptr<NativeAdLoads::Load> load = loads.Add(sdks->mobileAds->CreateNativeAdLoader(adUnitId));
    // The record owns the loader, so a strong pointer to it in the loader's handlers would form a
    // cycle. The handlers do not capture the manager either, which may be gone when the answer
    // comes.
    std::weak_ptr<NativeAdLoads::Load> weak = load;

    // Read before onOpen is moved from below; asked afterwards, the function could be empty and
    // the record would be dropped after loading.
    load->keepForOpening = static_cast<bool>(onOpen);
    load->loaded = load->loader->loaded.Subscribe([weak, label, onSuccess = std::move(onSuccess)](const NativeAdPtr& ad) {
        // Held for the whole report: the callback may start another load, and its Add may erase
        // this record from the list.
        auto self = weak.lock();
        if (!self || self->answered) return;
        self->answered = true;
        // Set before onSuccess runs, so an Add from within it finds the ad alive and keeps a
        // record that waits for its opening.
        self->ad = ad;
        self->loaded.Reset();
        self->failed.Reset();
        if (onSuccess) onSuccess(ad);
        ServicesDebug::Line("[" + label + "] Loaded thành công!", kLoadedColour);
    });
    load->failed = load->loader->failedToLoad.Subscribe([weak, label, onFailed = std::move(onFailed)](const std::string& message) {
        auto self = weak.lock();
        if (!self || self->answered) return;
        self->answered = true;
        self->loaded.Reset();
        self->failed.Reset();
        self->keepForOpening = false;
        if (onFailed) onFailed();
        ServicesDebug::Line("[" + label + "] Error: " + message, kFailedColour);
    });
    if (onOpen) load->opening = load->loader->opening.Subscribe(std::move(onOpen));
    // Started last, once the handlers are in place, so even an immediate answer would find them.
    load->loader->Load();
}

void AdNativeManager::LoadUiElementNativeAd(LoadedCallback onSuccess, std::function<void()> onFailed) {
    // No onOpen is passed, so the record is free to go as soon as the load is answered.
    LoadAd(adUnitId_element, std::move(onSuccess), std::move(onFailed));
}

void AdNativeManager::LoadFullScreenNativeAd(const std::string& adUnitId, LoadedCallback onSuccess,
                                             std::function<void()> onFailed, std::function<void()> onOpen) {
    LoadAd(adUnitId, std::move(onSuccess), std::move(onFailed), std::move(onOpen));
}

void AdNativeManager::LoadAppOpenNativeAd(const std::string& adUnitId, LoadedCallback onSuccess,
                                          std::function<void()> onFailed, std::function<void()> onOpen) {
    LoadAd(adUnitId, std::move(onSuccess), std::move(onFailed), std::move(onOpen));
}
