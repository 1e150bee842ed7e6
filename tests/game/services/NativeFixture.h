/*
 * Builds a full-screen native ad card out of bare game objects and reads back what it shows, so
 * card behaviour can be tested without a scene file. A test constructs the card, may still change
 * the handler's fields, then calls Enable; after that the state is read from the handler and from
 * the objects' own active flags. The test base adds counts taken from the simulated mobile-ads
 * call log and from the captured debug lines. The card's objects belong to the world passed in, so
 * a card must not be used once that world is gone.
 */
#pragma once

#include "ServicesFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ads/AdNativeManager.h"
#include "game/services/ads/NativeAdFullManager.h"

#include <string>

namespace services_test {

// One full-screen native card with every widget, built inactive so its fields are set before
// its first preload.
struct NativeCard {
    NativeAdFullHandler* handler = nullptr;
    engine::GameObject* root = nullptr;

    NativeCard(engine::World& world, const std::string& name, bool isAppOpen) {
        root = &world.CreateObject(name);
        root->SetActive(false);
        handler = &root->AddComponent<NativeAdFullHandler>();
        handler->isAppOpen = isAppOpen;
        // The card's name goes in front, "end" giving "end/icon", so the widgets of two cards in
        // one world can be told apart.
        auto child = [&](const std::string& childName) -> engine::GameObject& {
            engine::GameObject& object = world.CreateObject(name + "/" + childName, root);
            return object;
        };
        handler->adIcon = &child("icon").AddComponent<engine::Image>();
        handler->adImage = &child("image").AddComponent<engine::Image>();
        handler->adChoices = &child("choices").AddComponent<engine::Image>();
        handler->headline = &child("headline").AddComponent<engine::Text>();
        handler->body = &child("body").AddComponent<engine::Text>();
        handler->callToAction = &child("cta").AddComponent<engine::Text>();
        handler->advertiser = &child("advertiser").AddComponent<engine::Text>();
        handler->callToActionButtonRoot = &child("cta button");
        handler->loadingObject = &child("loading");
        handler->adContentRoot = &child("content");
        handler->buttonClose = &child("close");
        handler->endCard = &child("end card");
        handler->timeCountdown = &child("countdown");
        handler->txtCountdown = &child("countdown text").AddComponent<engine::Text>();
        handler->txtCountdownLegacy = &child("countdown legacy").AddComponent<engine::Text>();
        // Switched off by their own flags, so enabling the root leaves both hidden until the
        // handler turns them on.
        handler->adContentRoot->SetActive(false);
        handler->endCard->SetActive(false);
    }
    void Enable() { root->SetActive(true); }

    // The held ad decides this, not the active flag of an object.
    bool OnScreen() const { return static_cast<bool>(handler->_currentAd); }
    bool ContentShown() const { return handler->adContentRoot->activeSelf(); }
    bool EndCardShown() const { return handler->endCard->activeSelf(); }
    bool CloseShown() const { return handler->buttonClose->activeSelf(); }
    bool CountdownShown() const { return handler->timeCountdown->activeSelf(); }
    std::string CountdownText() const { return handler->txtCountdown->text; }
};

class NativeTest : public ServicesTest {
protected:
    // Set in the constructor, so a test body that needs another countdown, such as zero, can still
    // replace it.
    NativeTest() { sdks.context.settings().cardCountdown = TicksFromSeconds(1); }

    AdNativeManager& Loader() { return *AdNativeManager::Instance(); }
    std::size_t Loads() const { return sdks.mobileAds.log().CountCalls("NativeAdLoader.Load"); }
    std::vector<std::string> LoadedUnits() const {
        std::vector<std::string> units;
        // The first recorded argument is taken as the unit id; at() throws if a call was recorded
        // without arguments.
        for (const auto& call : sdks.mobileAds.log().Calls("NativeAdLoader.Load")) units.push_back(call.args.at(0));
        return units;
    }
    std::size_t CountDebug(const std::string& text) const {
        std::size_t count = 0;
        for (const auto& line : debug) count += line.text == text;
        return count;
    }
    // No frame runs between leaving and returning, so no game time passes.
    void Resume() {
        world.SetApplicationPaused(true);
        world.SetApplicationPaused(false);
    }
};

} // namespace services_test
