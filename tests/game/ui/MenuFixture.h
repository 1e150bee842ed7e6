#pragma once

#include "../data/DataTest.h"
#include "../services/NativeFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/SceneFile.h"
#include "engine/platform/Culture.h"
#include "engine/ui/Text.h"
#include "game/GameTypes.h"
#include "game/foundation/SoundManager.h"
#include "game/services/ServicesSettings.h"
#include "game/ui/hud/UI_PanelGold.h"
#include "game/ui/popups/PopupBase.h"

#include <memory>
#include <string>
#include <vector>

namespace menu_test {

using namespace services_test;
using engine::sdk::RewardGrant;

// A menu on a new device after the first-run set-up: the shipped content, a standing wall
// clock, an English culture, the simulated SDKs (StartAds starts the ad facade), the authored
// sound service switched on (on the null audio backend) and a gold counter. Frames are 1/60 s.
class MenuTest : public ServicesTest {
protected:
    MenuTest() {
        engine::Culture::Install(engine::Culture::EnglishUnitedStates());
        engine::Resources::ClearCache();
        engine::AudioClips::Reset();
        RegisterGameTypes();
        ZubSave::Unload();
        ResetSelection();
        ZubSave::Init();
        sdks.context.settings().cardCountdown = TicksFromSeconds(1);
        if (const engine::Template* tmpl = engine::Resources::Load("pools/SoundService"))
            if (engine::GameObject* service = engine::Instantiate(*tmpl)) sound = service->GetComponent<Quillon::SoundManager>();
        Quillon::SoundManager::MusicOn();
        Quillon::SoundManager::SoundOn();
        gold = &Make<UI_PanelGold>("Gold");
        gold->TxtGold = &world.CreateObject("Gold/Text", &gold->gameObject()).AddComponent<engine::Text>();
    }
    ~MenuTest() override {
        ZubSave::Unload();
        engine::Resources::ClearCache();
        engine::Culture::Install(engine::Culture::Invariant());
    }

    // A popup's animator over a panel that the popup's cards sit in.
    PopupBase& MakePopupBase(const std::string& name) {
        engine::GameObject& root = world.CreateObject(name);
        engine::GameObject& panel = world.CreateObject(name + "/Panel", &root);
        panel.SetActive(false);
        PopupBase& popup = root.AddComponent<PopupBase>();
        popup.PanelMain = &panel.transform();
        popup.Time = 0.25f;
        popup.Stats = {glm::vec3(0.0f), glm::vec3(1.0f)};
        return popup;
    }
    static engine::GameObject& Panel(PopupBase& popup) { return popup.PanelMain.Get()->gameObject(); }
    engine::GameObject& Part(engine::GameObject& parent, const std::string& name) {
        return world.CreateObject(parent.name() + "/" + name, &parent);
    }
    engine::Text& Label(engine::GameObject& parent, const std::string& name) { return Part(parent, name).AddComponent<engine::Text>(); }

    // The scene's full-screen end card, ready to be asked for.
    NativeCard& EndCard() {
        if (!card) {
            auto& manager = Make<NativeAdFullManager>("native");
            card = std::make_unique<NativeCard>(world, "EndCard", false);
            manager.nativeAdHandler = card->handler;
            card->Enable();
            Frame();
        }
        return *card;
    }

    // The ad facade, started with both full-screen units scripted alike.
    AdsManager& StartAds(bool fill = true, bool displays = true, RewardGrant reward = RewardGrant::AtCountdownEnd) {
        for (const char* unit : {"rewarded", "interstitial"}) {
            engine::sdk::AdUnitScript& script = sdks.mediation.unit(ServicesSettings::AdUnit(unit));
            script.fill = fill;
            script.displays = displays;
            script.reward = reward;
        }
        ads = &Make<AdsManager>("ads");
        Frames(2);  // the SDK reports initialised, then the first loads answer
        return *ads;
    }
    engine::sdk::AdUnitScript& RewardUnit() { return sdks.mediation.unit(ads->AdRewardId); }
    engine::sdk::AdUnitScript& InterUnit() { return sdks.mediation.unit(ads->AdInterId); }
    // Lets a shown full-screen ad run to its close.
    void WatchAd() {
        Frame();
        EXPECT_TRUE(CloseCard());
        Frames(2);
    }
    std::size_t Shows(const std::string& call) const { return sdks.mediation.log().CountCalls(call); }

    // The clips the sound service started, in order.
    std::vector<std::string> Heard() {
        std::vector<std::string> names;
        if (const engine::NullAudioBackend* backend = engine::AudioService::Of(world).nullBackend())
            for (const engine::VoiceStart& v : backend->heard()) names.push_back(v.clip.name());
        return names;
    }
    static int Money() { return GameModels::GetData().Money; }
    static void SetMoney(int money) {
        GameModels::GetData().Money = money;
        ZubSave::SaveZubConfig();
    }
    std::string GoldText() const { return gold->TxtGold.Get()->text; }

    AdsManager* ads = nullptr;
    Quillon::SoundManager* sound = nullptr;
    UI_PanelGold* gold = nullptr;
    std::unique_ptr<NativeCard> card;
};

// The ways a rewarded ad ends without paying out.
struct AdOutcome {
    const char* name;
    bool fill;
    bool displays;
    RewardGrant reward;
};

inline void PrintTo(const AdOutcome& c, std::ostream* os) { *os << c.name; }
inline std::string AdOutcomeName(const ::testing::TestParamInfo<AdOutcome>& info) { return info.param.name; }
inline auto UnpaidAdOutcomes() {
    return ::testing::Values(AdOutcome{"NoFill", false, true, RewardGrant::AtCountdownEnd},
                             AdOutcome{"DisplayFails", true, false, RewardGrant::AtCountdownEnd},
                             AdOutcome{"ClosedBeforeTheReward", true, true, RewardGrant::Never});
}

} // namespace menu_test
