#pragma once

#include "engine/content/ContentRoot.h"
#include "engine/content/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SimulatedSdks.h"
#include "game/foundation/DebugScreen.h"
#include "game/services/ServicesDebug.h"
#include "game/services/ads/AdsCapping.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/NativeAdFullManager.h"
#include "game/services/ads/AdsNativeExecute.h"
#include "game/services/ads/NativeAdFullHandler.h"
#include "game/services/remote/RemoteServicesExecute.h"
#include "game/services/ServicesTypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services_test {

using engine::Ticks;
using engine::TicksFromSeconds;
using Lines = std::vector<std::string>;

inline constexpr Ticks kStep = engine::kTicksPerSecond / 60;

struct DebugLine {
    std::string text;
    glm::vec4 color;
};

// A new device and a fresh run for every test: the shipped settings, an empty preference store,
// a wall clock that stands still until moved, the simulated SDKs on the world's queue, the
// class-level service state at its start values, and every log and status line captured.
// Frames advance the SDK clock first and then the world, as the app does.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterServicesTypes();
        engine::PlayerPrefs::Install(std::make_shared<engine::PreferenceStore>());
        engine::Clock::Install(clock);
        engine::Device::Install(device);
        ServicesDebug::SetObserver([this](std::string_view text, glm::vec4 color) { debug.push_back({std::string(text), color}); });
        AdsManager::IsAdShowing = false;
        AdsCapping::IsCanShowInter = false;
        RemoteServicesExecute::isRemoteServicesInitialized = false;
        RemoteServicesExecute::RemoteData = RemoteData::BuiltIn();
        RemoteServicesExecute::IsDebugBuild = true;  // every fetch reaches the service unless a test says otherwise
        NativeAdFullHandler::_lastShowTime = -999.0;
        NativeAdFullHandler::_lastShowTimeAoA = -999.0;
        AdsNativeExecute::IsInit = false;
        // Start-up and loads answer at the next frame unless a test says otherwise.
        sdks.mediation.script().initDelay = 0;
        sdks.mediation.units().defaults().loadDelay = 0;
        sdks.mobileAds.script().initDelay = 0;
        sdks.mobileAds.units().defaults().loadDelay = 0;
        sdks.analytics.script().dependencyDelay = 0;
        sdks.analytics.script().fetchDelay = 0;
        sdks.InstallInto(world);
        world.SetSceneLoader([this](engine::World& w, engine::Scene& scene, const std::string& name, std::string& error) {
            auto builder = scenes.find(name);
            if (builder == scenes.end()) {
                error = "no such test scene";
                return false;
            }
            builder->second(w.CreateDetached(name, nullptr, &scene));
            return true;
        });
        world.LoadSceneNow("Start");
    }
    ~ServicesTest() override {
        ServicesDebug::SetObserver(nullptr);
        DebugScreen::SetOverlayOn(false);
        engine::Clock::Install(nullptr);
        engine::Device::Install(nullptr);
    }

    void Frame() {
        sdks.Advance(kStep);
        world.Step(kStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

    // A component on a new live object of the current scene.
    template <class T>
    T& Make(std::string name = "object") {
        return world.CreateObject(std::move(name)).AddComponent<T>();
    }

    // Scene builders for LoadScene: each gets the detached root of the new scene.
    void DefineScene(const std::string& name, std::function<void(engine::GameObject&)> build) { scenes[name] = std::move(build); }
    // Builds and swaps at the end of the next frame, as a scene change from game code would.
    void ChangeScene(const std::string& name) {
        world.LoadScene(name);
        Frame();
    }

    // Presses the full-screen card's close button once its countdown allows, within `seconds`.
    bool CloseCard(double seconds = 10) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (sdks.screen().PressClose()) return true;
            Frame();
        }
        return false;
    }

    std::vector<std::string> DebugTexts() const {
        std::vector<std::string> texts;
        for (const auto& line : debug) texts.push_back(line.text);
        return texts;
    }
    bool HasDebugLine(const std::string& text) const {
        for (const auto& line : debug)
            if (line.text == text) return true;
        return false;
    }
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> names;
        for (const auto& event : sdks.analytics.events()) names.push_back(event.name);
        return names;
    }
    std::vector<std::string> AttributionEvents() const {
        std::vector<std::string> names;
        for (const auto& event : sdks.attribution.events()) names.push_back(event.name);
        return names;
    }
    double Now() const { return engine::SecondsFromTicks(world.time().unscaledTime); }

    engine::LogCapture log;
    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::DateTime{engine::Date{2026, 3, 10}, 12, 0, 0, 0});
    std::shared_ptr<engine::Device> device = std::make_shared<engine::Device>();
    engine::World world;
    engine::sdk::SimulatedSdks sdks{engine::sdk::SdkHost::ForWorld(world)};
    std::map<std::string, std::function<void(engine::GameObject&)>> scenes{{"Start", [](engine::GameObject&) {}}};
    std::vector<DebugLine> debug;
};

// Records what a status callback hears, as names.
struct StatusLog {
    Lines heard;
    AdsStatusCallback Callback() {
        return [this](AdsStatusShowType status) {
            heard.push_back(status == AdsStatusShowType::Show ? "Show" : status == AdsStatusShowType::Close ? "Close" : "Failed");
        };
    }
    Lines Take() { return std::exchange(heard, {}); }
};

} // namespace services_test
