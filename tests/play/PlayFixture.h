#pragma once

#include "GameSetup.h"
#include "game/GameTypes.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/SceneFile.h"
#include "engine/content/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/sdk/SimulatedSdks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiDump.h"
#include "engine/ui/UiService.h"
#include "../game/data/DataTest.h"
#include "game/gameplay/avatar/Monster.h"
#include "game/gameplay/flow/GameManager.h"
#include "game/services/ads/AdsCapping.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsNativeExecute.h"
#include "game/services/ads/NativeAdFullHandler.h"
#include "game/services/remote/RemoteServicesExecute.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace play {

using Lines = std::vector<std::string>;

inline constexpr engine::Ticks kStep = engine::kTicksPerSecond / 60;

// The whole game on its real content, as the headless executable runs it: the game's scene
// loader, the simulated SDKs with the headless settings (cards close and dialogs answer by
// themselves), a memory preference store that stands for the data folder, a wall clock that
// stands still, and fixed 1/60 s frames. Relaunch() starts a new process on the same store.
class PlayTest : public ::testing::Test {
protected:
    PlayTest() {
        engine::Log::SetConsoleEnabled(false);
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Settings::Reload();
        RegisterGameTypes();
        std::string error;
        engine::Tweens::ApplySettings(engine::Settings::Root(), error);
        engine::PlayerPrefs::Install(store);
        engine::Clock::Install(clock);
        engine::Device::Install(device);
        Launch();
    }
    ~PlayTest() override {
        sdks.reset();
        world.reset();
        engine::Clock::Install(nullptr);
        engine::Device::Install(nullptr);
    }

    // A new process: class-level state as at start, a new world, the same saved entries.
    void Relaunch() {
        sdks.reset();
        world.reset();
        Launch();
    }

    // Starts in a scene, as the executable does with the start scene (or --scene).
    bool Start(const std::string& scene = "SplashScene") { return world->LoadSceneNow(scene); }

    void Frame() {
        sdks->Advance(kStep);
        world->Step(kStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    // Steps until `done` holds, at most `limitSeconds`; true when it held.
    bool Until(const std::function<bool()>& done, double limitSeconds) {
        for (int i = 0; i < static_cast<int>(limitSeconds * 60) && !done(); ++i) Frame();
        return done();
    }
    // Steps until that scene is the active one; false when it has not come within the limit.
    bool RunUntilScene(const std::string& scene, double limitSeconds) {
        return Until([&] { return world->activeSceneName() == scene; }, limitSeconds);
    }
    // Steps on as a player sits through an ad until `done` holds with no ad and no native end
    // card on screen: the end card that may follow an ad is closed with its button once that
    // shows (game time stands still while it is up).
    bool ThroughAds(const std::function<bool()>& done, double limitSeconds) {
        const auto over = [&] { return done() && !AdsManager::IsAdShowing && !Find("NativeAdEndCard/Content"); };
        for (int i = 0; i < static_cast<int>(limitSeconds * 60) && !over(); ++i) {
            if (Find("NativeAdEndCard/Close")) Press("NativeAdEndCard/Close");
            Frame();
        }
        return over();
    }
    // Real (unscaled) seconds since the launch.
    double Now() const { return engine::SecondsFromTicks(world->time().unscaledTime); }

    // A player's tap on the object with that name or path.
    engine::PointerResult Press(std::string_view nameOrPath) { return world->Service<engine::UiService>().Click(nameOrPath); }
    engine::GameObject* Find(std::string_view nameOrPath) const {
        return world->Service<engine::UiService>().Find(nameOrPath);
    }
    std::string Dump() const { return engine::DumpUi(*world); }

    // The "scene NAME loaded" lines so far, as names.
    Lines ScenesLoaded() const {
        Lines names;
        const std::string prefix = "scene ", suffix = " loaded";
        for (const std::string& line : log.Texts(engine::LogLevel::Info))
            if (line.starts_with(prefix) && line.ends_with(suffix))
                names.push_back(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size()));
        return names;
    }
    static std::string SavedRecord() { return engine::PlayerPrefs::GetString(ZubSave::Key); }

    // The voices started so far with that clip, in order, as the null audio backend heard them.
    std::vector<engine::VoiceStart> Voices(const std::string& clip) const {
        std::vector<engine::VoiceStart> out;
        for (const engine::VoiceStart& v : engine::AudioService::Of(*world).nullBackend()->heard())
            if (v.clip.name() == clip) out.push_back(v);
        return out;
    }
    int Heard(const std::string& clip) const { return static_cast<int>(Voices(clip).size()); }

    // The names of the active pupil variants, and of the lesson roots placed.
    Lines ActiveVariants() const {
        Lines names;
        for (Monster* m : world->FindAll<Monster>()) names.push_back(m->gameObject().name());
        return names;
    }
    Lines Lessons() const {
        Lines names;
        world->ForEachLive([&](engine::GameObject& o) {
            if (!o.parent() && (o.name().starts_with("Lesson_") || o.name().starts_with("Level_"))) names.push_back(o.name());
            return false;
        });
        return names;
    }

    engine::LogCapture log;
    std::shared_ptr<engine::PreferenceStore> store = std::make_shared<engine::PreferenceStore>();
    std::shared_ptr<engine::FakeClock> clock =
        std::make_shared<engine::FakeClock>(engine::DateTime{engine::Date{2026, 3, 10}, 12, 0, 0, 0});
    std::shared_ptr<engine::Device> device = std::make_shared<engine::Device>();
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::sdk::SimulatedSdks> sdks;

private:
    void Launch() {
        ZubSave::Unload();
        ResetSelection();
        GameManager::GameType = GameEnum::GameType::School;
        AdsManager::IsAdShowing = false;
        AdsCapping::IsCanShowInter = false;
        RemoteServicesExecute::isRemoteServicesInitialized = false;
        RemoteServicesExecute::RemoteData = RemoteData::BuiltIn();
        NativeAdFullHandler::_lastShowTime = -999.0;
        NativeAdFullHandler::_lastShowTimeAoA = -999.0;
        AdsNativeExecute::IsInit = false;
        world = std::make_unique<engine::World>();
        world->SetSceneLoader(app::LoadGameScene);
        sdks = std::make_unique<engine::sdk::SimulatedSdks>(engine::sdk::SdkHost::ForWorld(*world), app::SdkSettings(true));
        sdks->InstallInto(*world);
        app::SaveEveryFrame(*world);
    }
};

// The shipped content copied to a folder of its own, where a test changes one scene or
// resource; the game reads it from there while this lives.
class ContentCopy {
public:
    ContentCopy() {
        dir_ = std::filesystem::temp_directory_path() /
               ("ms-play-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir_);
        std::filesystem::copy(MS_CONTENT_DIR, dir_, std::filesystem::copy_options::recursive);
        engine::ContentRoot::Set(dir_);
        engine::Resources::ClearCache();
    }
    ~ContentCopy() {
        engine::ContentRoot::Set(MS_CONTENT_DIR);
        engine::Resources::ClearCache();
        std::filesystem::remove_all(dir_);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // Replaces the first occurrence of a text in a content file.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(dir_ / file);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text.replace(at, from.size(), to);
        std::ofstream(dir_ / file, std::ios::trunc) << text;
    }
    void Remove(const std::string& file) { std::filesystem::remove(dir_ / file); }

private:
    std::filesystem::path dir_;
};

} // namespace play
