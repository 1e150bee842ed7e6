/*
 * Plays scripted ads from two maps keyed by format and unit id: load states for interstitial and
 * rewarded ads, and views for banners and medium rectangles. The public operations log themselves
 * first; loading and showing then go on through After or Report, and the outcome raises the event
 * of the format. A full-screen unit goes from Idle to Loading to Ready, and back to Idle when it
 * is shown. A view keeps flags instead, which RefreshBox turns into a box on the screen. Loads can
 * fill only once the delay started by Initialize has ended.
 */
#include "engine/sdk/SimulatedAdMediation.h"

namespace engine::sdk {

namespace {
// The text starts both the report names in the log and the keys of the screen's boxes: "rewarded"
// becomes "rewarded.loaded", "mrec" becomes "mrec:" and the unit id.
std::string Prefix(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
    case AdFormat::MediumRectangle: return "mrec";
    }
    return "ad";
}

// Builds the name a call is logged under: "Load" with the rewarded format gives "LoadRewarded".
std::string OperationName(std::string_view verb, AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return std::string(verb) + "Interstitial";
    case AdFormat::Rewarded: return std::string(verb) + "Rewarded";
    case AdFormat::Banner: return std::string(verb) + "Banner";
    case AdFormat::MediumRectangle: return std::string(verb) + "MRec";
    }
    return std::string(verb);
}

const AdError kNotInitializedError{AdError::kNotInitialized, "The SDK is not initialised"};
} // namespace

// ---------------------------------------------------------------- start-up

void SimulatedAdMediation::SetSdkKey(const std::string& key) {
    // Only the length of the key reaches the log; a key of 12 characters is written as "(12
    // characters)".
    Call("SetSdkKey", {"(" + std::to_string(key.size()) + " characters)"});
    sdkKey_ = key;
}

void SimulatedAdMediation::Initialize() {
    Call("Initialize");
    // The flag changes when the delay ends, not inside the call, so a load asked for in between
    // still fails as not initialised. It is set before the report, so a handler of the event can
    // load at once.
    After(script_.initDelay, [this] {
        initialized_ = true;
        Deliver(script_.reportsFromWorker, "mediation.initialized", {}, [this] { initialized.Raise(); });
    });
}

// Formats other than rewarded fall to the interstitial events, so callers must pass one of the two
// full-screen formats.
FullScreenAdEvents& SimulatedAdMediation::FullScreenEvents(AdFormat format) {
    return format == AdFormat::Rewarded ? rewardedEvents : interstitialEvents;
}

AdViewEvents& SimulatedAdMediation::ViewEvents(AdFormat format) {
    return format == AdFormat::MediumRectangle ? mrecEvents : bannerEvents;
}

// The placement stays empty for loads and views; Show is the caller that supplies one.
AdInfo SimulatedAdMediation::InfoFor(AdFormat format, const std::string& adUnitId, const AdUnitScript& script,
                                     const std::string& placement) const {
    return AdInfo{adUnitId, format, script.networkName, placement, script.revenue, script.revenuePrecision};
}

// ---------------------------------------------------------------- interstitial and rewarded

void SimulatedAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    Call(OperationName("Load", format), {adUnitId});
    // The load works on its own copy, so editing the unit's script while it is in flight affects
    // later loads only.
    const AdUnitScript script = units_.Get(adUnitId);
    // This failure returns before the state map is touched, so the unit is not left in Loading and
    // can be loaded after start-up.
    if (!initialized_) {
        Report(0, script.reportsFromWorker, Prefix(format) + ".loadFailed", {adUnitId, kNotInitializedError.message},
               [this, format, adUnitId] { FullScreenEvents(format).loadFailed.Raise(adUnitId, kNotInitializedError); });
        return;
    }
    // A unit seen for the first time gets a value-initialised state, which is Idle because that
    // enumerator comes first and has the value zero.
    LoadState& state = fullScreen_[{format, adUnitId}];
    // A repeated load is logged but brings no report of its own.
    if (state != LoadState::Idle) return;
    state = LoadState::Loading;
    After(script.loadDelay, [this, format, adUnitId, script] { FinishLoad(format, adUnitId, script); });
}

void SimulatedAdMediation::FinishLoad(AdFormat format, const std::string& adUnitId, const AdUnitScript& script) {
    LoadState& state = fullScreen_[{format, adUnitId}];
    if (script.fill) {
        state = LoadState::Ready;
        AdInfo info = InfoFor(format, adUnitId, script);
        Deliver(script.reportsFromWorker, Prefix(format) + ".loaded", {adUnitId},
                [this, format, info] { FullScreenEvents(format).loaded.Raise(info.adUnitId, info); });
    } else {
        // The state goes back to Idle before the report, so a loadFailed handler can retry
        // directly; in Loading, its new load would be ignored.
        state = LoadState::Idle;
        AdError error = script.noFillError;
        Deliver(script.reportsFromWorker, Prefix(format) + ".loadFailed", {adUnitId, error.message},
                [this, format, adUnitId, error] { FullScreenEvents(format).loadFailed.Raise(adUnitId, error); });
    }
}

bool SimulatedAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    // The lookup adds no entry, and a unit that was never loaded counts as not ready.
    auto it = fullScreen_.find(KeyView{format, adUnitId});
    return it != fullScreen_.end() && it->second == LoadState::Ready;
}

void SimulatedAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) {
    Call(OperationName("Show", format), {adUnitId, placement, customData});
    const AdUnitScript script = units_.Get(adUnitId);
    const AdInfo info = InfoFor(format, adUnitId, script, placement);
    auto it = fullScreen_.find(KeyView{format, adUnitId});
    // Showing too early leaves the state alone, so a load in flight still finishes and becomes
    // Ready.
    if (it == fullScreen_.end() || it->second != LoadState::Ready) {
        After(0, [this, format, info, script] {
            DeliverDisplayFailed(format, info, {AdError::kNotReady, "No ad is ready to show"}, script.reportsFromWorker);
        });
        return;
    }
    // The ad is spent here, before it is displayed. A second Show straight after this one fails as
    // not ready, while a new load is accepted even with the card still open.
    it->second = LoadState::Idle;
    After(0, [this, format, info, script] { Display(format, info, script); });
}

void SimulatedAdMediation::DeliverDisplayFailed(AdFormat format, const AdInfo& info, const AdError& error, bool fromWorker) {
    Deliver(fromWorker, Prefix(format) + ".displayFailed", {info.adUnitId, error.message},
            [this, format, info, error] { FullScreenEvents(format).displayFailed.Raise(info.adUnitId, error, info); });
}

// Ends in a displayFailed report or in an open card followed by displayed and revenuePaid. Either
// way the ad was already taken by Show, so the game has to load another.
void SimulatedAdMediation::Display(AdFormat format, const AdInfo& info, const AdUnitScript& script) {
    if (!script.displays) {
        DeliverDisplayFailed(format, info, script.displayError, script.reportsFromWorker);
        return;
    }
    const bool rewarded = format == AdFormat::Rewarded;
    const bool pause = script.pausesApplication;
    const bool worker = script.reportsFromWorker;
    SimulatedScreen::CardHandlers handlers;
    // The handler stays unset for the other reward choices: AfterClose is dealt with when the card
    // closes, and a script that never grants reaches neither place.
    if (rewarded && script.reward == RewardGrant::AtCountdownEnd)
        handlers.countdownEnded = Guarded([this, info, script] { DeliverReward(info, script); });
    handlers.closed = Guarded([this, format, info, script, rewarded, pause, worker] {
        Deliver(worker, Prefix(format) + ".hidden", {info.adUnitId}, [this, format, info, pause] {
            // The pause ends before hidden is raised, so the game's handlers run in a resumed
            // application.
            if (pause) context().SetApplicationPaused(false);
            FullScreenEvents(format).hidden.Raise(info.adUnitId, info);
        });
        // The reward is sent after hidden here, so a game must not take hidden without a reward as
        // a final refusal.
        if (rewarded && script.reward == RewardGrant::AfterClose) DeliverReward(info, script);
    });
    const CardKind kind = rewarded ? CardKind::Rewarded : CardKind::Interstitial;
    // The card has to open first: when the screen refuses it, the game gets displayFailed and
    // neither displayed nor revenue, and the application is not paused.
    if (!screen().ShowCard(kind, rewarded ? "Rewarded ad" : "Interstitial ad", info.networkName, std::move(handlers))) {
        DeliverDisplayFailed(format, info, {AdError::kAlreadyShowing, "Another ad is on screen"}, worker);
        return;
    }
    Deliver(worker, Prefix(format) + ".displayed", {info.adUnitId}, [this, format, info, pause] {
        // Pausing happens as the report is delivered and uses the same captured flag as the hidden
        // report, so the two stay paired even if the script changes while the card is up.
        if (pause) context().SetApplicationPaused(true);
        FullScreenEvents(format).displayed.Raise(info.adUnitId, info);
    });
    Deliver(worker, Prefix(format) + ".revenuePaid", {info.adUnitId, ArgText(info.revenue)},
            [this, format, info] { FullScreenEvents(format).revenuePaid.Raise(info.adUnitId, info); });
}

// The info is the one built by Show, so the reward carries the placement given there.
void SimulatedAdMediation::DeliverReward(const AdInfo& info, const AdUnitScript& script) {
    Reward reward = script.rewardItem;
    Deliver(script.reportsFromWorker, "rewarded.rewardReceived", {info.adUnitId, reward.label, ArgText(reward.amount)},
            [this, info, reward] { rewardedEvents.rewardReceived.Raise(info.adUnitId, reward, info); });
}

// ---------------------------------------------------------------- banner and medium rectangle

void SimulatedAdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position) {
    CreateView(AdFormat::Banner, adUnitId, position);
}
void SimulatedAdMediation::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    CreateView(AdFormat::MediumRectangle, adUnitId, position);
}
void SimulatedAdMediation::ShowBanner(const std::string& adUnitId) { SetViewVisible(AdFormat::Banner, adUnitId, true); }
void SimulatedAdMediation::HideBanner(const std::string& adUnitId) { SetViewVisible(AdFormat::Banner, adUnitId, false); }
void SimulatedAdMediation::ShowMRec(const std::string& adUnitId) { SetViewVisible(AdFormat::MediumRectangle, adUnitId, true); }
void SimulatedAdMediation::HideMRec(const std::string& adUnitId) { SetViewVisible(AdFormat::MediumRectangle, adUnitId, false); }

void SimulatedAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, glm::vec4 color) {
    Call("SetBannerBackgroundColor", {adUnitId, ArgText(color.r) + " " + ArgText(color.g) + " " + ArgText(color.b) +
                                                    " " + ArgText(color.a)});
    // The entry is made if missing, so a colour set before the banner is created is kept and used
    // by CreateView. Until then RefreshBox draws nothing.
    views_[{AdFormat::Banner, adUnitId}].background = color;
    RefreshBox(AdFormat::Banner, adUnitId);
}

void SimulatedAdMediation::SetBannerPosition(const std::string& adUnitId, AdViewPosition position) {
    Call("SetBannerPosition", {adUnitId, std::string(ToString(position))});
    // Unlike the colour, a position set before creation is replaced by the one CreateBanner
    // passes.
    views_[{AdFormat::Banner, adUnitId}].position = position;
    RefreshBox(AdFormat::Banner, adUnitId);
}

bool SimulatedAdMediation::IsViewVisible(AdFormat format, const std::string& adUnitId) const {
    auto it = views_.find(KeyView{format, adUnitId});
    // Both flags count, because showing a unit before its creation already sets visible.
    return it != views_.end() && it->second.created && it->second.visible;
}

void SimulatedAdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
    Call(OperationName("Create", format), {adUnitId, std::string(ToString(position))});
    // The reference stays valid while other views are added, since a std::map does not move its
    // elements.
    View& view = views_[{format, adUnitId}];
    view.position = position;
    if (view.created) {  // a second creation only moves it
        RefreshBox(format, adUnitId);
        return;
    }
    // The flag is not cleared again here, so the load below is started once per unit, by its first
    // creation.
    view.created = true;
    const AdUnitScript script = units_.Get(adUnitId);
    if (!initialized_) {
        Report(0, script.reportsFromWorker, Prefix(format) + ".loadFailed", {adUnitId, kNotInitializedError.message},
               [this, format, adUnitId] { ViewEvents(format).loadFailed.Raise(adUnitId, kNotInitializedError); });
    } else {
        After(script.loadDelay, [this, format, adUnitId, script] { FinishViewLoad(format, adUnitId, script); });
    }
    RefreshBox(format, adUnitId);
}

// Without a fill the view stays created but not loaded, and so earns nothing.
void SimulatedAdMediation::FinishViewLoad(AdFormat format, const std::string& adUnitId, const AdUnitScript& script) {
    View& view = views_[{format, adUnitId}];
    if (!script.fill) {
        AdError error = script.noFillError;
        Deliver(script.reportsFromWorker, Prefix(format) + ".loadFailed", {adUnitId, error.message},
                [this, format, adUnitId, error] { ViewEvents(format).loadFailed.Raise(adUnitId, error); });
        return;
    }
    view.loaded = true;
    view.info = InfoFor(format, adUnitId, script);
    AdInfo info = view.info;
    Deliver(script.reportsFromWorker, Prefix(format) + ".loaded", {adUnitId},
            [this, format, info] { ViewEvents(format).loaded.Raise(info.adUnitId, info); });
    RefreshBox(format, adUnitId);
    // A view shown before its load ended is paid here, after its loaded report; one shown later is
    // paid from SetViewVisible.
    if (view.visible) PayView(format, adUnitId);
}

void SimulatedAdMediation::SetViewVisible(AdFormat format, const std::string& adUnitId, bool visible) {
    Call(OperationName(visible ? "Show" : "Hide", format), {adUnitId});
    View& view = views_[{format, adUnitId}];
    view.visible = visible;
    RefreshBox(format, adUnitId);
    // The payment waits for a later step, and PayView checks again then. Show, Hide, Show in a row
    // can queue it twice, yet the second run finds the view paid.
    if (visible && view.loaded && !view.paid) After(0, [this, format, adUnitId] { PayView(format, adUnitId); });
}

// A loaded view pays for its first impression, when it is first on screen.
void SimulatedAdMediation::PayView(AdFormat format, const std::string& adUnitId) {
    View& view = views_[{format, adUnitId}];
    // A view hidden before this step runs is not charged, and its next Show queues a new attempt.
    if (view.paid || !view.visible) return;
    view.paid = true;
    AdInfo info = view.info;
    const bool worker = units_.Get(adUnitId).reportsFromWorker;
    Deliver(worker, Prefix(format) + ".revenuePaid", {adUnitId, ArgText(info.revenue)},
            [this, format, info] { ViewEvents(format).revenuePaid.Raise(info.adUnitId, info); });
}

// Brings the box in line with the view's flags, so it has to run after they change. Hiding removes
// the box but keeps the view, whose colour and position return with the next Show.
void SimulatedAdMediation::RefreshBox(AdFormat format, const std::string& adUnitId) {
    const std::string key = Prefix(format) + ":" + adUnitId;
    auto it = views_.find(KeyView{format, adUnitId});
    if (it == views_.end() || !it->second.created || !it->second.visible) {
        screen().RemoveBox(key);
        return;
    }
    const View& view = it->second;
    const bool banner = format == AdFormat::Banner;
    // A view still loading gets a box too; the last value tells the screen whether there is an ad
    // in it.
    screen().SetBox(key, BoxView{banner ? BoxKind::Banner : BoxKind::MediumRectangle,
                                 banner ? "Banner ad" : "Medium rectangle ad", view.position, view.background, view.loaded});
}

} // namespace engine::sdk
